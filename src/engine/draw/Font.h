#pragma once

#include "engine/draw/Bitmap.h"
#include "platform/PerRun.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier)

/// A letter in white, or the rim round it.
class Letter final : public Picture
{
public:
    Bitmap Rasterise(int width, int height) const override;

    /// From the pen on the baseline; empty for a blank.
    Rect box;
    float advance = 0;

private:
    friend class Font;

    char32_t code = 0;
    int rim = 0;
    /// Where the corner of `box` lies in what the font renders.
    int left = 0;
    int top = 0;
    mutable Bitmap master;
};

/// The game's typeface and its colour glyphs. Letters are measured and rendered at one size, and scaled from there.
class Font : public PerRun<Font>
{
public:
    static constexpr int masterSize = 128;
    /// As fractions of the font size.
    static constexpr float lineHeight = 1.2f;
    static constexpr float baseline = 0.95f;

    Font();
    ~Font();

    /// It lasts as long as the run. With a `rim`, the outline of that width.
    const Letter& GetLetter(char32_t code, int rim = 0);
    float Kerning(char32_t first, char32_t second);
    /// Square. One that the font lacks logs an error. Any thread may ask, as for a letter's picture.
    Bitmap ColorGlyph(const std::string& text);

private:
    friend class Letter;

    Bitmap Render(char32_t code, int rim);
    int Width(std::u16string_view text);

    /// Pictures are rasterised on several threads at once, and the font library is not to be entered by two.
    std::mutex rendering;
    _TTF_Font* face = nullptr;
    _TTF_Font* colorFace = nullptr;
    std::map<std::pair<char32_t, int>, Letter> letters;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
    /// Each letter's width alone, and that of none, as the pairs are measured against them.
    std::map<char16_t, int> widths;
    std::optional<int> noWidth;
};
