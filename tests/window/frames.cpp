// Reads back what a window under Xvfb shows, frame by frame, from the screen file that Xvfb keeps with -fbdir. After
// the last click it fails on a frame that is neither what showed before the click nor what shows at the end: one that
// brings the new scene in pieces.
//
// usage: window-frames SCREEN_FILE X Y WIDTH HEIGHT STOP_FILE CLICKS_FILE
// It reads until STOP_FILE exists. CLICKS_FILE holds the time of each click, in seconds since 1970, one a line.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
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

std::uint32_t BigEndian(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

double Now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<std::pair<int, int>> Bands(const Window& window)
{
    return {{0, window.height / 10}, {window.height * 88 / 100, window.height}};
}

std::vector<std::uint8_t> Read(const std::uint8_t* screen, std::uint32_t bytesPerLine, const Window& window)
{
    std::vector<std::uint8_t> pixels;
    for (const auto& [top, bottom] : Bands(window))
        for (int y = top; y < bottom; y += 2)
        {
            const std::uint8_t* row = screen + static_cast<std::size_t>(window.y + y) * bytesPerLine;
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
            differing += std::abs(a.pixels[i] - b.pixels[i]) > 40 || std::abs(a.pixels[i + 1] - b.pixels[i + 1]) > 40 ||
                                 std::abs(a.pixels[i + 2] - b.pixels[i + 2]) > 40
                             ? 1
                             : 0;
        most = std::max(most, differing / (count / 3.0));
        at += count;
    }
    return most;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 8)
        return Fail("usage: window-frames SCREEN_FILE X Y WIDTH HEIGHT STOP_FILE CLICKS_FILE");
    const Window window{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    const std::string stop = argv[6];

    const int file = open(argv[1], O_RDONLY);
    struct stat status = {};
    if (file < 0 || fstat(file, &status) != 0)
        return Fail(std::string("Cannot open ") + argv[1]);
    const auto size = static_cast<std::size_t>(status.st_size);
    const auto* map = static_cast<const std::uint8_t*>(mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0));
    if (map == MAP_FAILED)
        return Fail("Cannot map the screen");
    // An XWD file: its header, a colour map, then the rows.
    const std::uint32_t bytesPerLine = BigEndian(map + 48);
    const std::uint8_t* screen = map + BigEndian(map) + BigEndian(map + 76) * 12;
    if (BigEndian(map + 44) != 32 || window.x < 0 || window.y < 0 ||
        static_cast<int>(BigEndian(map + 16)) < window.x + window.width ||
        static_cast<int>(BigEndian(map + 20)) < window.y + window.height)
        return Fail("The window is not on a 32-bit screen");

    // A frame counts once it reads the same twice, so that one that is being written over is never taken.
    std::vector<Frame> frames;
    std::vector<std::uint8_t> last;
    while (access(stop.c_str(), F_OK) != 0)
    {
        const double time = Now();
        std::vector<std::uint8_t> pixels = Read(screen, bytesPerLine, window);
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
