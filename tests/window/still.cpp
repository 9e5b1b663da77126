// Reads back what a window under Xvfb shows, frame by frame, from the screen file that Xvfb keeps with -fbdir, and
// fails when something is drawn over a part of the window that must stand still: a popup that waits for the player.
//
// usage: window-still SCREEN_FILE X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM START_FILE STOP_FILE
// The part is given in shares of the window, from its top left corner. Its first frame read once START_FILE exists is
// what every later one must match, until STOP_FILE exists.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct Part
{
    int left, top, right, bottom;
};

std::uint32_t BigEndian(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

std::vector<std::uint8_t> Read(const std::uint8_t* screen, std::uint32_t bytesPerLine, const Part& part)
{
    std::vector<std::uint8_t> pixels;
    for (int y = part.top; y < part.bottom; ++y)
    {
        const std::uint8_t* row = screen + static_cast<std::size_t>(y) * bytesPerLine;
        for (int x = part.left; x < part.right; ++x)
            pixels.insert(pixels.end(), row + x * 4, row + x * 4 + 3);
    }
    return pixels;
}

bool Exists(const char* path)
{
    return access(path, F_OK) == 0;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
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

    const int file = open(argv[1], O_RDONLY);
    struct stat status = {};
    if (file < 0 || fstat(file, &status) != 0)
        return Fail(std::string("Cannot open ") + argv[1]);
    const auto* map = static_cast<const std::uint8_t*>(
        mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_SHARED, file, 0));
    if (map == MAP_FAILED)
        return Fail("Cannot map the screen");
    // An XWD file: its header, a colour map, then the rows.
    const std::uint32_t bytesPerLine = BigEndian(map + 48);
    const std::uint8_t* screen = map + BigEndian(map) + BigEndian(map + 76) * 12;
    if (BigEndian(map + 44) != 32 || part.left < 0 || part.top < 0 || partWidth <= 0 || part.bottom <= part.top ||
        static_cast<int>(BigEndian(map + 16)) < part.right || static_cast<int>(BigEndian(map + 20)) < part.bottom)
        return Fail("The part is not on a 32-bit screen");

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
        std::vector<std::uint8_t> pixels = Read(screen, bytesPerLine, part);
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
                    if (std::abs(pixels[i] - still[i]) > 40 || std::abs(pixels[i + 1] - still[i + 1]) > 40 ||
                        std::abs(pixels[i + 2] - still[i + 2]) > 40)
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
