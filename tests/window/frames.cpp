// Reads back what a window under Xvfb shows, frame by frame, from the screen file that Xvfb keeps with -fbdir. After
// the last click it fails on a frame that is neither what showed before the click nor what shows at the end: one that
// brings the new scene in pieces.
//
// usage: window-frames SCREEN_FILE X Y WIDTH HEIGHT STOP_FILE CLICKS_FILE
// It reads until STOP_FILE exists. CLICKS_FILE holds the time of each click, in seconds since 1970, one a line.

#include "XvfbScreen.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace
{
/// A frame's top and bottom, where the HUD and the bottom bar of a level are, at every other pixel: the middle of the
/// screen moves as screens open.
struct Frame
{
    double time;
    std::vector<std::uint8_t> pixels;
};

struct Window
{
    int x, y, width, height;
};

using xvfb::Fail;

double Now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<std::pair<int, int>> Bands(const Window& window)
{
    return {{0, window.height / 10}, {window.height * 88 / 100, window.height}};
}

std::vector<std::uint8_t> Read(const xvfb::Screen& screen, const Window& window)
{
    std::vector<std::uint8_t> pixels;
    for (const auto& [top, bottom] : Bands(window))
        for (int y = top; y < bottom; y += 2)
        {
            const std::uint8_t* row = screen.Row(window.y + y);
            for (int x = 0; x < window.width; x += 2)
                pixels.insert(pixels.end(), row + (window.x + x) * 4, row + (window.x + x) * 4 + 3);
        }
    return pixels;
}

/// The share of pixels that differ plainly, in the band where most do, or in the top band alone.
double Difference(const Frame& a, const Frame& b, const Window& window, bool topOnly = false)
{
    double most = 0;
    std::size_t at = 0;
    for (const auto& [top, bottom] : Bands(window))
    {
        if (topOnly && at > 0)
            break;
        const std::size_t count = static_cast<std::size_t>((bottom - top + 1) / 2) * ((window.width + 1) / 2) * 3;
        int differing = 0;
        for (std::size_t i = at; i < at + count; i += 3)
            differing += xvfb::Differs(&a.pixels[i], &b.pixels[i]) ? 1 : 0;
        most = std::max(most, differing / (count / 3.0));
        at += count;
    }
    return most;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 8)
        return Fail("usage: window-frames SCREEN_FILE X Y WIDTH HEIGHT STOP_FILE CLICKS_FILE");
    const Window window{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    const std::string stop = argv[6];

    std::string why;
    const std::optional<xvfb::Screen> screen = xvfb::MapScreen(argv[1], why);
    if (!screen)
        return Fail(why);
    if (!screen->Holds(window.x, window.y, window.x + window.width, window.y + window.height))
        return Fail("The window is not on the screen");

    // A frame counts once it reads the same twice, so that one that is being written over is never taken.
    std::vector<Frame> frames;
    std::vector<std::uint8_t> last;
    while (!xvfb::Exists(stop.c_str()))
    {
        const double time = Now();
        std::vector<std::uint8_t> pixels = Read(*screen, window);
        if (pixels == last && (frames.empty() || frames.back().pixels != pixels))
            frames.push_back({time, pixels});
        last = std::move(pixels);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    double click = 0;
    std::ifstream clicks(argv[7]);
    for (double time = 0; clicks >> time;)
        click = time;
    const auto after = std::ranges::find_if(frames, [&](const Frame& frame) { return frame.time >= click; });
    if (click == 0 || after == frames.begin() || after == frames.end())
        return Fail("No frame was read before and after the last click");
    const Frame& before = *(after - 1);
    const Frame& end = frames.back();
    if (Difference(before, end, window) < 0.5)
        return Fail("The click changed nothing");

    constexpr double unlike = 0.25;
    int failures = 0;
    for (auto frame = after; frame != frames.end(); ++frame)
    {
        // The button that was tapped moves at the bottom.
        const double fromBefore = Difference(*frame, before, window, true);
        const double fromEnd = Difference(*frame, end, window);
        if (std::min(fromBefore, fromEnd) > unlike)
        {
            std::fprintf(stderr,
                         "At %.0f ms after the click a frame in pieces: %.0f%% unlike the one before, %.0f%% "
                         "unlike the last\n",
                         1000 * (frame->time - click), 100 * fromBefore, 100 * fromEnd);
            ++failures;
        }
    }
    const auto whole = std::ranges::find_if(
        after, frames.end(), [&](const Frame& frame) { return Difference(frame, end, window) <= unlike; });
    std::printf("%zu frames after the click; the new scene came in whole %.0f ms after it\n",
                static_cast<std::size_t>(frames.end() - after), 1000 * (whole->time - click));
    return failures == 0 ? 0 : 1;
}
