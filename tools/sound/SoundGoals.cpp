#include "sound/SoundGoals.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::string_view musicRoot = "Audios/Music/";
/// Either side of the band: about what the ear tells apart.
constexpr double bandWidth = 1;
/// Between the loudest take of a sound and its softest: the takes are one sound, varied, never one louder than the
/// others.
constexpr double takeSpread = 0.5;
constexpr double truePeak = -6;
constexpr double longestEffect = 2;
constexpr double longestTune = 120;
/// Above 300 Hz, which is all that a phone's or a laptop's speaker gives back.
constexpr double leastSmall = 0.5;
/// Between 2 and 6 kHz, where a hiss heard again and again tires the ear soonest.
constexpr double mostFloorPresence = 0.4;
constexpr double highestFloorCentroid = 2000;
/// The tunes' shaker, the only voice of theirs up there, must be heard.
constexpr double leastTunePresence = 0.005;
constexpr double mostEdge = 1e-3;
constexpr double mostClick = 8;
constexpr double mostDc = 3e-3;
constexpr double mostShrill = 0.03;

std::string_view NameOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}
} // namespace

const std::set<std::string, std::less<>>& SoundGoals::FloorSounds()
{
    static const std::set<std::string, std::less<>> names{"Bubble", "Chop", "Coin", "Plate", "Sizzle", "Tip"};
    return names;
}

double SoundGoals::Band(std::string_view path)
{
    // The rewards stand out over the music, and the floor's sounds, which come all the time, hum under it.
    if (path.starts_with(musicRoot))
        return -22;
    const std::string_view name = NameOf(path);
    return FloorSounds().contains(name) ? -27 : name == "Btn_Click" ? -24 : -20;
}

std::vector<std::string> SoundGoals::Missed(std::string_view path, std::span<const SoundFigures> takes)
{
    const bool tune = path.starts_with(musicRoot);
    const bool floor = FloorSounds().contains(NameOf(path));
    const double band = Band(path);
    std::vector<std::string> missed;
    for (size_t take = 0; take < takes.size(); ++take)
    {
        const SoundFigures& figures = takes[take];
        const auto need = [&](bool met, std::string_view figure, double value, std::string_view goal) {
            if (!met)
                missed.push_back(fmt::format("{} take {}: {} {:.4g}, {}", path, take, figure, value, goal));
        };
        need(figures.seconds <= (tune ? longestTune : longestEffect), "seconds", figures.seconds,
             fmt::format("over {}", tune ? longestTune : longestEffect));
        need(figures.truePeak <= truePeak, "true-peak", figures.truePeak, fmt::format("over {} dBTP", truePeak));
        need(std::abs(figures.integrated - band) <= bandWidth, "integrated", figures.integrated,
             fmt::format("outside {} ±{} LUFS", band, bandWidth));
        need(figures.small > leastSmall, "small", figures.small, fmt::format("not over {}", leastSmall));
        need(!floor || figures.presence < mostFloorPresence, "presence", figures.presence,
             fmt::format("not under {} for a floor sound", mostFloorPresence));
        need(!floor || figures.centroid < highestFloorCentroid, "centroid", figures.centroid,
             fmt::format("not under {} Hz for a floor sound", highestFloorCentroid));
        need(!tune || figures.presence > leastTunePresence, "presence", figures.presence,
             fmt::format("not over {} for a tune", leastTunePresence));
        need(figures.edge < mostEdge, "edge", figures.edge, fmt::format("not under {}", mostEdge));
        need(figures.click < mostClick, "click", figures.click, fmt::format("not under {}", mostClick));
        need(figures.dc < mostDc, "dc", figures.dc, fmt::format("not under {}", mostDc));
        need(figures.shrill < mostShrill, "shrill", figures.shrill, fmt::format("not under {}", mostShrill));
    }
    const auto [softest, loudest] = std::ranges::minmax_element(takes, {}, &SoundFigures::integrated);
    if (!takes.empty() && loudest->integrated - softest->integrated > takeSpread)
        missed.push_back(fmt::format("{}: take {} is {:.1f} LU louder than take {}, over {}", path,
                                     loudest - takes.begin(), loudest->integrated - softest->integrated,
                                     softest - takes.begin(), takeSpread));
    return missed;
}
