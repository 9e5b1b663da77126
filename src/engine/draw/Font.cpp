/*
 * Measures and renders letters at one master size, which their pictures are then scaled from.
 * GetLetter and Kerning fill caches on first use and answer from them afterwards. A letter's
 * picture is rendered only when Rasterise first asks for it, possibly on another thread, so each
 * use of a face after construction takes the rendering lock. The lookups in the letter and kerning
 * maps happen outside that lock, so those two methods count on being called from one thread at a
 * time.
 */
#include "engine/draw/Font.h"

#include "platform/Errors.h"
#include "platform/Log.h"

#include <SDL_ttf.h>

namespace
{
constexpr const char* facePath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* colorFacePath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The one size that the colour font has pictures for.
constexpr int colorFaceSize = 109;
/// Keeps a letter's soft edge inside its picture however small that is made.
constexpr int letterMargin = 8;
constexpr SDL_Color white{255, 255, 255, 255};

TTF_Font* OpenFace(const char* path, int size)
{
    TTF_Font* face = TTF_OpenFont(path, size);
    if (!face)
        throw ContentError(fmt::format("{}: cannot open the font; scripts/setup installs it", path));
    return face;
}
} // namespace

Bitmap Letter::Rasterise(int width, int height) const
{
    Font* font = Font::S();
    {
        // Once made, the master is only read.
        const std::scoped_lock lock(font->rendering);
        if (master.pixels.empty())
            master = font->Render(code, rim).Cropped(left, top, static_cast<int>(size.x), static_cast<int>(size.y));
    }
    return master.Resized(width, height);
}

Font::Font()
{
    TTF_Init();
    face = OpenFace(facePath, masterSize);
    // Hinting would fit the outlines to the pixel grid of the master size, which is of no use once
    // they are scaled.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
}

Font::~Font()
{
    // Faces must be closed before the library shuts down.
    TTF_CloseFont(face);
    TTF_CloseFont(colorFace);
    TTF_Quit();
}

const Letter& Font::GetLetter(char32_t code, int rim)
{
    // A map never moves its entries, so references handed out earlier stay good as letters are
    // added.
    const auto [found, added] = letters.try_emplace({code, rim});
    Letter& letter = found->second;
    if (!added)
        return letter;

    // The rasterising threads may be rendering with the face, which changes its outline as it goes.
    const std::scoped_lock lock(rendering);
    // Only the plain letter warns, so its rim does not report the same gap again.
    if (rim == 0 && !TTF_GlyphIsProvided32(face, code))
        Log::Warning("The font has no letter U+{:04X}", static_cast<unsigned>(code));

    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face, code, &minX, &maxX, &minY, &maxY, &advance);
    letter.code = code;
    letter.rim = rim;
    letter.advance = static_cast<float>(advance);
    // A blank such as a space keeps an empty box and has only its advance.
    if (maxX > minX && maxY > minY)
    {
        const auto room = static_cast<float>(rim + letterMargin);
        letter.box = {{minX - room, minY - room}, {maxX + room, maxY + room}};
        letter.size = letter.box.Size();
        // The rendered picture starts at the pen, or at the letter's own edge where that lies
        // further left. So a minX of 5 gives -3 and a minX of -4 gives -8; the negative part is
        // the added margin. The rim is left out here because an outline widens the rendered
        // picture itself.
        letter.left = std::max(minX, 0) - letterMargin;
        letter.top = std::max(TTF_FontAscent(face) - maxY, 0) - letterMargin;
    }
    return letter;
}

float Font::Kerning(char32_t first, char32_t second)
{
    // Width measures 16-bit characters, so codes above that range get no kerning.
    if (first > 0xffff || second > 0xffff)
        return 0;
    const auto [found, added] = kerning.try_emplace({first, second});
    if (added)
    {
        const std::scoped_lock lock(rendering);
        // The face has no plain kerning table, so shaped pairs are measured; the bars keep overhangs out of it.
        const auto alone = [&](char32_t letter) {
            const auto [width, measured] = widths.try_emplace(static_cast<char16_t>(letter));
            if (measured)
                width->second = Width(std::u16string(1, static_cast<char16_t>(letter)));
            return width->second;
        };
        if (!noWidth)
            noWidth = Width({});
        const char16_t both[] = {static_cast<char16_t>(first), static_cast<char16_t>(second)};
        // Each width includes the two bars, so one pair of bars is added back. With bars of 60 and
        // letters of 70 and 65, a pair measuring 192 gives 192 - 130 - 125 + 60 = -3.
        found->second = static_cast<float>(Width({both, 2}) - alone(first) - alone(second) + *noWidth);
    }
    return found->second;
}

int Font::Width(std::u16string_view text)
{
    std::vector<Uint16> barred{'|'};
    barred.insert(barred.end(), text.begin(), text.end());
    barred.insert(barred.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(face, barred.data(), &width, nullptr);
    return width;
}

// The caller holds the rendering lock. The outline is a setting of the shared face, so it goes
// back to 0 before anything else measures or renders.
Bitmap Font::Render(char32_t code, int rim)
{
    if (rim == 0)
        return Bitmap::Take(TTF_RenderGlyph32_Blended(face, code, white));
    TTF_SetFontOutline(face, rim);
    Bitmap outline = Bitmap::Take(TTF_RenderGlyph32_Blended(face, code, white));
    TTF_SetFontOutline(face, 0);
    return outline;
}

Bitmap Font::ColorGlyph(const std::string& text)
{
    const std::scoped_lock lock(rendering);
    if (!colorFace)
        colorFace = OpenFace(colorFacePath, colorFaceSize);
    const Bitmap glyph = Bitmap::Take(TTF_RenderUTF8_Blended(colorFace, text.c_str(), white));
    if (std::ranges::none_of(glyph.pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }))
        Log::Error("There is no colour glyph \"{}\"", text);
    // The shorter side is padded evenly: 136 by 128 becomes 136 square, starting 4 rows above the
    // glyph.
    const int side = std::max(glyph.width, glyph.height);
    return glyph.Cropped((glyph.width - side) / 2, (glyph.height - side) / 2, side, side);
}
