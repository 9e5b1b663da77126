#include "engine/base/Color.h"

#include "engine/markup/Xml.h"
#include "platform/PerRun.h"
#include "platform/Strings.h"

#include <charconv>
#include <map>

namespace
{
bool ParseHex(std::string_view text, Color& value)
{
    if (!text.starts_with('#'))
        return false;
    text.remove_prefix(1);
    const size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return false;

    std::uint8_t bytes[] = {255, 255, 255, 255};
    for (size_t i = 0; i * width < text.size(); ++i)
    {
        const char* first = text.data() + i * width;
        if (std::from_chars(first, first + width, bytes[i], 16).ptr != first + width)
            return false;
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
} // namespace

bool ParseValue(std::string_view text, Color& value)
{
    const size_t slash = text.find('/');
    const std::string_view base = text.substr(0, slash);
    Color color;
    if (!(base.starts_with('#') ? ParseHex(base, color) : ParseName(base, color)))
        return false;
    if (slash != text.npos && !ParseValue(text.substr(slash + 1), color.a))
        return false;
    value = color;
    return true;
}
