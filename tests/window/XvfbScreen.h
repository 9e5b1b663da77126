#pragma once
// What the programs that read back a window under Xvfb share: the screen that Xvfb keeps in a file with -fbdir, mapped
// for reading while Xvfb writes it.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace xvfb
{
inline std::uint32_t BigEndian(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

inline bool Exists(const char* path)
{
    return access(path, F_OK) == 0;
}

inline int Fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

/// Whether one pixel's three colours differ plainly from another's, beyond what a soft edge rounds to.
inline bool Differs(const std::uint8_t* a, const std::uint8_t* b)
{
    return std::abs(a[0] - b[0]) > 40 || std::abs(a[1] - b[1]) > 40 || std::abs(a[2] - b[2]) > 40;
}

/// A 32-bit screen, row by row, four bytes a pixel.
struct Screen
{
    const std::uint8_t* rows = nullptr;
    std::uint32_t bytesPerLine = 0;
    int width = 0;
    int height = 0;

    const std::uint8_t* Row(int y) const { return rows + static_cast<std::size_t>(y) * bytesPerLine; }
    bool Holds(int left, int top, int right, int bottom) const
    {
        return left >= 0 && top >= 0 && right > left && bottom > top && right <= width && bottom <= height;
    }
};

/// Maps the screen file, or says why it cannot.
inline std::optional<Screen> MapScreen(const char* path, std::string& why)
{
    const int file = open(path, O_RDONLY);
    struct stat status = {};
    if (file < 0 || fstat(file, &status) != 0)
    {
        why = std::string("Cannot open ") + path;
        return std::nullopt;
    }
    const auto* map = static_cast<const std::uint8_t*>(
        mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_SHARED, file, 0));
    if (map == MAP_FAILED)
    {
        why = "Cannot map the screen";
        return std::nullopt;
    }
    // An XWD file: its header, a colour map, then the rows.
    if (BigEndian(map + 44) != 32)
    {
        why = "The screen is not of 32 bits a pixel";
        return std::nullopt;
    }
    return Screen{map + BigEndian(map) + BigEndian(map + 76) * 12, BigEndian(map + 48),
                  static_cast<int>(BigEndian(map + 16)), static_cast<int>(BigEndian(map + 20))};
}
} // namespace xvfb
