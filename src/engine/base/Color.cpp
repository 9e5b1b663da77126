/*
 * Reads colours from text by peeling it from the right: first the opacity after a slash, then each
 * trailing percentage of lighter or darker, until a hex code or a palette name is left. The names
 * come from a palette that is loaded once and then looked up.
 */
#include "engine/base/Color.h"

#include "engine/markup/Xml.h"
#include "platform/PerRun.h"
#include "platform/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace
{
bool ParseHex(std::string_view text, Color& value)
{
    if (!text.starts_with('#'))
        return false;
    text.remove_prefix(1);
    // Three or four digits are one per channel, six or eight are two. Five gets width 2 and fails
    // the length check below.
    const size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return false;

    std::uint8_t bytes[] = {255, 255, 255, 255};
    for (size_t i = 0; i * width < text.size(); ++i)
    {
        const char* first = text.data() + i * width;
        if (std::from_chars(first, first + width, bytes[i], 16).ptr != first + width)
            return false;
        // Doubles a single digit: "f" is 15, and 15 * 17 is 255, the same as "ff".
        bytes[i] *= width == 1 ? 17 : 1;
    }
    value = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

struct Palette : PerRun<Palette>
{
    std::map<std::string, Color, std::less<>> colors;

    Palette()
    {
        // Entries are read as plain hex, so one can't refer to another by name.
        for (const XmlElement& entry : LoadXml("palette.xml").children)
            if (!ParseHex(entry.Require<std::string>("value"), colors[entry.Require<std::string>("name")]))
                entry.Fail("the value is no \"#rrggbb\" colour");
    }
};

bool ParseName(std::string_view text, Color& value)
{
    const auto& colors = Palette::S()->colors;
    const auto found = colors.find(text);
    if (found != colors.end())
        value = found->second;
    return found != colors.end();
}

/// Lighter tends to white; darker tends to a warm dark rather than to black, which would look muddy.
Color Shade(Color color, float percent)
{
    const Color end = percent > 0 ? Color{} : Color{color.r * 0.2f, 0, color.b * 0.15f};
    return (color + (end - color) * (std::min(std::abs(percent), 100.0f) / 100)).WithAlpha(color.a);
}

// The last sign is split off first, so shades apply from left to right: "red+20-10" lightens, then
// darkens the result. A hyphen with no number after it stays part of the name.
bool ParseShaded(std::string_view text, Color& value)
{
    const size_t sign = text.find_last_of("+-");
    float percent = 0;
    if (sign == text.npos || !ParseValue(text.substr(sign + 1), percent))
        return text.starts_with('#') ? ParseHex(text, value) : ParseName(text, value);
    if (!ParseShaded(text.substr(0, sign), value))
        return false;
    value = Shade(value, text[sign] == '+' ? percent : -percent);
    return true;
}
} // namespace

bool ParseValue(std::string_view text, Color& value)
{
    const size_t slash = text.find('/');
    const std::string_view base = text.substr(0, slash);
    Color color;
    if (!ParseShaded(base, color))
        return false;
    if (slash != text.npos && !ParseValue(text.substr(slash + 1), color.a))
        return false;
    // Assigned only here, so a failed parse leaves the caller's value as it was.
    value = color;
    return true;
}
