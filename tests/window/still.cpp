// Reads back what a window under Xvfb shows, frame by frame, from the screen file that Xvfb keeps with -fbdir, and
// fails when something is drawn over a part of the window that must stand still: a popup that waits for the player.
//
// usage: window-still SCREEN_FILE X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM START_FILE STOP_FILE
// The part is given in shares of the window, from its top left corner. Its first frame read once START_FILE exists is
// what every later one must match, until STOP_FILE exists.

#include "XvfbScreen.h"

#include <chrono>
#include <thread>
#include <vector>

namespace
{
struct Part
{
    int left, top, right, bottom;
};

using xvfb::Exists;
using xvfb::Fail;

std::vector<std::uint8_t> Read(const xvfb::Screen& screen, const Part& part)
{
    std::vector<std::uint8_t> pixels;
    for (int y = part.top; y < part.bottom; ++y)
    {
        const std::uint8_t* row = screen.Row(y);
        for (int x = part.left; x < part.right; ++x)
            pixels.insert(pixels.end(), row + x * 4, row + x * 4 + 3);
    }
    return pixels;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 12)
        return Fail("usage: window-still SCREEN_FILE X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM START_FILE STOP_FILE");
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), width = std::atoi(argv[4]), height = std::atoi(argv[5]);
    const Part part{x + static_cast<int>(width * std::atof(argv[6])), y + static_cast<int>(height * std::atof(argv[7])),
                    x + static_cast<int>(width * std::atof(argv[8])),
                    y + static_cast<int>(height * std::atof(argv[9]))};
    const int partWidth = part.right - part.left;

    std::string why;
    const std::optional<xvfb::Screen> screen = xvfb::MapScreen(argv[1], why);
    if (!screen)
        return Fail(why);
    if (!screen->Holds(part.left, part.top, part.right, part.bottom))
        return Fail("The part is not on the screen");

    while (!Exists(argv[10]))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = std::chrono::steady_clock::now();
    // A frame counts once it reads the same twice, so that one that is being written over is never taken.
    std::vector<std::uint8_t> still;
    std::vector<std::uint8_t> last;
    int reads = 0;
    int frames = 0;
    int failures = 0;
    while (!Exists(argv[11]))
    {
        std::vector<std::uint8_t> pixels = Read(*screen, part);
        if (pixels == last && pixels != still)
        {
            if (still.empty())
            {
                still = pixels;
                // The popup's cream panel, or the part shows something else. The screen keeps blue first.
                std::size_t cream = 0;
                for (std::size_t i = 0; i < still.size(); i += 3)
                    cream += std::abs(still[i] - 0xd6) < 12 && std::abs(still[i + 1] - 0xf1) < 12 &&
                             std::abs(still[i + 2] - 0xff) < 12;
                std::printf("%.0f%% of the part is the popup's cream\n", 100.0 * cream * 3 / still.size());
                if (cream * 3 * 5 < still.size())
                    return Fail("The part shows no popup");
            }
            else
            {
                int differing = 0;
                int lowest = part.bottom, highest = 0, leftmost = part.right, rightmost = 0;
                for (std::size_t i = 0; i < pixels.size(); i += 3)
                    if (xvfb::Differs(&pixels[i], &still[i]))
                    {
                        ++differing;
                        const int at = static_cast<int>(i / 3);
                        lowest = std::min(lowest, at / partWidth);
                        highest = std::max(highest, at / partWidth);
                        leftmost = std::min(leftmost, at % partWidth);
                        rightmost = std::max(rightmost, at % partWidth);
                    }
                // A few pixels of a soft edge may round either way.
                if (differing > 4)
                {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::fprintf(stderr,
                                 "At %.1f s, %d pixels drawn over the part, in x %d to %d and y %d to %d of it\n",
                                 seconds, differing, leftmost, rightmost, lowest, highest);
                    ++failures;
                }
            }
            ++frames;
        }
        ++reads;
        last = std::move(pixels);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    if (still.empty())
        return Fail("No frame was read");
    std::printf("%d reads of the part, %d frames unlike the first, %d with something drawn over it\n", reads,
                frames - 1, failures);
    return failures == 0 ? 0 : 1;
}
