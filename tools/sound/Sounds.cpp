/*
 * Renders each take of the sounds and tunes whose path contains a given text, prints a line of
 * figures for it and, if a folder is given, saves it as a WAV file. The takes of one clip are
 * gathered before SoundGoals judges them, because one goal compares their loudness with each
 * other. Misses are logged as errors once everything has been printed.
 */
#include "sound/Sounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/PerRun.h"
#include "sound/SoundGoals.h"
#include "sound/SoundMeter.h"

#include <filesystem>
#include <iostream>

void RenderSounds(const std::vector<std::string>& content, const std::string& folder, const std::string& only)
{
    const RunScope run;
    for (const std::string& root : content)
        Content::Mount(root);
    int rendered = 0;
    std::vector<std::string> missed;
    for (const std::string& path : AudioClip::All())
    {
        // An empty text is found in any path, so it selects everything.
        if (path.find(only) == std::string::npos)
            continue;
        ++rendered;
        const AudioClip clip = AudioClip::Load(path);
        const Score& score = clip.GetScore();
        // Drops the first folder of the path, so "Audios/Music/X" becomes "Music/X"; a path
        // without a slash stays whole.
        const std::string name = path.substr(path.find('/') + 1);
        std::vector<SoundFigures> takes;
        for (int take = 0; take < score.takes; ++take)
        {
            const std::vector<std::int16_t> samples = Synthesizer::Render(score, take);
            // The reference holds only until the next emplace_back, so it must not be kept beyond
            // this pass.
            const SoundFigures& figures = takes.emplace_back(Measure(samples, score.loop));
            if (!folder.empty())
            {
                // The first take has the plain name and later ones a number: "X", "X-1", "X-2".
                const std::string file = take == 0 ? name : fmt::format("{}-{}", name, take);
                const std::filesystem::path wav = std::filesystem::path(folder) / (file + ".wav");
                // The name may still contain folders, and opening a file for writing does not
                // create them.
                std::filesystem::create_directories(wav.parent_path());
                WriteWav(wav.string(), samples);
            }
            std::cout << fmt::format(
                "{} take {} seconds {:.2f} peak {:.1f} true-peak {:.1f} rms {:.1f} loudness {:.1f} "
                "integrated {:.1f} centroid {:.0f} presence {:.3f} small {:.3f} shrill {:.3f} click {:.1f} "
                "edge {:.4f} dc {:.5f}\n",
                name, take, figures.seconds, figures.peak, figures.truePeak, figures.rms, figures.loudness,
                figures.integrated, figures.centroid, figures.presence, figures.small, figures.shrill, figures.click,
                figures.edge, figures.dc);
        }
        std::ranges::move(SoundGoals::Missed(path, takes), std::back_inserter(missed));
    }
    for (const std::string& line : missed)
        Log::Error("{}", line);
    // Without this, a mistyped name would end silently, looking just like a run that met its
    // goals.
    if (rendered == 0)
        Log::Error("No sound or tune has \"{}\" in its name", only);
}
