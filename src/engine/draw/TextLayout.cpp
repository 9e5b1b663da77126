/*
 * Turns marked-up text into letters placed on baselines, shrinking the font until the block fits
 * its room. Make reads the text once into characters with colours and with lengths at the font's
 * master size. It then wraps them with Break at one font size after another, and places the
 * letters of the last attempt. Since lengths stay at master size, a new font size needs a new
 * scale and new line breaks, but no new reading.
 */
#include "engine/draw/TextLayout.h"

#include "engine/draw/Font.h"

namespace
{
// Tested after a size has been laid out, so the last size may lie just below it: from 100, twenty
// steps give about 35.8 and the twenty-first about 34.1, where the loop ends.
constexpr float smallestShrink = 0.35f;
constexpr float shrinkStep = 0.95f;

/// Lengths are those of the font's master size.
struct Character
{
    char32_t code;
    std::optional<Color> color;
    float kerning;
    float advance;
};

struct Line
{
    size_t begin;
    size_t end;
    float width;
};

// Reads one UTF-8 sequence off the front of the text, which must not be empty.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte gives the length, cut to what is left so that a broken sequence at the end is
    // not read past the text.
    const size_t length = std::min<size_t>(lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4, text.size());
    // The mask drops the length bits of the lead byte. For the bytes c3 a9 it leaves 3, and 3 << 6
    // | 0x29 gives e9.
    char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (size_t i = 1; i < length; ++i)
        code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

// Returns false and leaves the text untouched unless a whole colour tag stands at its front. An
// unknown tag or a colour that does not parse is thus shown as plain letters. A closing tag with
// nothing open is swallowed.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    constexpr std::string_view opening = "<color=";
    const size_t close = text.front() == '<' ? text.find('>') : text.npos;
    if (close == text.npos)
        return false;
    Color color;
    if (text.starts_with("</color>"))
        colors.resize(colors.empty() ? 0 : colors.size() - 1);
    else if (text.starts_with(opening) && ParseValue(text.substr(opening.size(), close - opening.size()), color))
        colors.push_back(color);
    else
        return false;
    text.remove_prefix(close + 1);
    return true;
}

std::vector<Character> Read(std::string_view text)
{
    std::vector<Character> characters;
    std::vector<Color> colors;
    // A blank to begin with, so the first letter gets no kerning. Tags do not touch it, so a pair
    // is kerned across a change of colour.
    char32_t previous = ' ';
    while (!text.empty())
    {
        if (TakeTag(text, colors))
            continue;
        const char32_t code = TakeCodePoint(text);
        characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()),
                              previous > ' ' && code > ' ' ? Font::S()->Kerning(previous, code) : 0,
                              code < ' ' ? 0 : Font::S()->GetLetter(code).advance});
        previous = code;
    }
    return characters;
}

/// Breaks at blanks only: a word that is too long overhangs, and makes the text shrink.
std::vector<Line> Break(const std::vector<Character>& characters, float limit)
{
    std::vector<Line> lines;
    Line line{0, 0, 0};
    // The line as it stood before its latest blank, so the blank adds nothing to its width.
    std::optional<Line> upToBlank;
    while (line.end < characters.size())
    {
        const Character& next = characters[line.end];
        if (next.code == ' ')
            upToBlank = line;
        const float width = line.width + next.kerning + next.advance;
        // Without a blank there is nowhere to break, and the word runs on past the limit.
        const bool overflows = limit > 0 && width > limit && upToBlank;
        if (next.code != '\n' && !overflows)
        {
            line = {line.begin, line.end + 1, width};
            continue;
        }
        lines.push_back(overflows ? *upToBlank : line);
        // Skips the blank or newline and measures again from there. With advances of 10 and a
        // limit of 35, "ab cd" overflows at c with 40; the line "ab" of width 20 is stored and c
        // is read again as the start of the next.
        line = {lines.back().end + 1, lines.back().end + 1, 0};
        upToBlank.reset();
    }
    // Pushed even when empty, so there is at least one line, which taking the widest one in Make
    // relies on.
    lines.push_back(line);
    return lines;
}
} // namespace

TextLayout TextLayout::Make(std::string_view text, const Request& request)
{
    const std::vector<Character> characters = Read(text);
    // A rectangle made from this text's own size must hold it, whatever the rounding.
    constexpr float slack = 0.5f;
    const Vec2 room = request.room;

    TextLayout layout;
    std::vector<Line> lines;
    for (layout.fontSize = request.fontSize;; layout.fontSize *= shrinkStep)
    {
        const float scale = layout.fontSize / Font::masterSize;
        // The room is divided by the scale because Break compares it with lengths at master size.
        lines = Break(characters, request.wrap && room.x > 0 ? (room.x + slack) / scale : 0);
        layout.lineCount = static_cast<int>(lines.size());
        layout.size = {std::ranges::max(lines, {}, &Line::width).width * scale,
                       layout.fontSize * Font::lineHeight * (1 + (layout.lineCount - 1) * request.lineSpacing)};
        // The space above the first line and below the last may stick out.
        const float inkHeight = layout.size.y - layout.fontSize * (Font::lineHeight - 1);
        layout.fits = (room.x <= 0 || layout.size.x <= room.x + slack) && (room.y <= 0 || inkHeight <= room.y + slack);
        if (layout.fits || !request.shrink || layout.fontSize <= request.fontSize * smallestShrink)
            break;
    }

    const float scale = layout.fontSize / Font::masterSize;
    // y grows upwards from the block's top, so baselines are negative and go down line by line.
    Vec2 pen{0, -layout.fontSize * Font::baseline};
    for (const Line& line : lines)
    {
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for an alignX of 0, 0.5 or 1.
        pen.x = (layout.size.x - line.width * scale) * request.alignX;
        for (size_t i = line.begin; i < line.end; ++i)
        {
            pen.x += characters[i].kerning * scale;
            // Blanks place no letter, but their advance still moves the pen.
            if (characters[i].code > ' ')
                layout.letters.push_back({characters[i].code, pen, characters[i].color});
            pen.x += characters[i].advance * scale;
        }
        pen.y -= layout.fontSize * Font::lineHeight * request.lineSpacing;
    }
    return layout;
}
