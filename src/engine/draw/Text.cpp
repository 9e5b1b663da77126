/*
 * Turns a string or a translated term into placed letters and draws them as shadow, rims and
 * faces. Layout works in art pixels, and results are scaled by the pixel size into the node's
 * space. Each stage is cached against what it was made from: the layout against its request, the
 * letter pictures against the rim, the kept drawing against the look. The requests do not hold the
 * string, so a change of text has to empty the whole cache.
 */
#include "engine/draw/Text.h"

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Styles.h"
#include "engine/draw/TextLayout.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Xml.h"
#include "engine/text/Localization.h"

namespace
{
/// All that decides what a text draws, besides its layout and its placing.
struct Look
{
    Rect block;
    float fontSize;
    float outline;
    Color outlineColor;
    float shadow;

    bool operator==(const Look&) const = default;
};
} // namespace

struct Text::Cache
{
    /// Layouts ask for the preferred size in every frame, both unbounded and at a width.
    struct Measure
    {
        std::optional<TextLayout::Request> request;
        Vec2 size;
    };

    std::optional<TextLayout::Request> request;
    TextLayout layout;
    // Index 0 is the unbounded size and 1 the size at a width, so the two questions do not push
    // each other out.
    Measure measures[2];
    /// The face and the rim of each letter, for the rim width `rim`.
    std::vector<std::pair<const Letter*, const Letter*>> pictures;
    // -1 marks the pictures as not looked up; an outline of zero or more never rounds to it.
    int rim = -1;
    /// Goes with the layout.
    KeptDrawing drawn;
    std::optional<Look> drawnLook;
};

bool ParseValue(std::string_view text, TextAlign& value)
{
    // Starts in the middle, and each word moves one axis: "top" gives (0.5, 1), "top-left" gives
    // (0, 1).
    TextAlign align;
    for (std::string_view side : Split(text, '-'))
    {
        if (side == "left" || side == "right")
            align.at.x = side == "left" ? 0 : 1;
        else if (side == "bottom" || side == "top")
            align.at.y = side == "bottom" ? 0 : 1;
        else if (side != "centre")
            return false;
    }
    value = align;
    return true;
}

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::SetText(std::string value)
{
    // With no term, a later change of language leaves this text alone, even if the listener was
    // added before.
    term.clear();
    Show(std::move(value));
}

void Text::SetTerm(std::string value)
{
    term = std::move(value);
    Localization::S()->languageChanged.AddListener({this, &Text::Translate});
    Show(::Translate(term));
}

void Text::Translate()
{
    if (!term.empty())
        Show(::Translate(term));
}

void Text::Show(std::string value)
{
    // Setting the same text in every frame costs no new layout.
    if (value == text)
        return;
    text = std::move(value);
    *cache = {};
}

bool Text::SetStyle(std::string_view name)
{
    const XmlElement* style = FindStyle("Text", name);
    if (!style)
        return false;
    style->AllowOnly({"name", "base", "fontSize", "color", "outline", "outlineColor", "shadow", "lineSpacing", "align",
                      "wrap", "shrink"});
    fontSize = style->Get("fontSize", fontSize);
    color = style->Get("color", color);
    // Outline and shadow fall back to none when the style is silent; the other values stay as they
    // were.
    outline = style->Get("outline", 0.0f);
    outlineColor = style->Get("outlineColor", outlineColor);
    shadow = style->Get("shadow", 0.0f);
    lineSpacing = style->Get("lineSpacing", lineSpacing);
    align = style->Get("align", align);
    wrap = style->Get("wrap", wrap);
    shrink = style->Get("shrink", shrink);
    return true;
}

const TextLayout& Text::Layout() const
{
    return LayoutIn(PixelSize());
}

const TextLayout& Text::LayoutIn(float pixelSize) const
{
    // At a pixel size of 1.5, a node 300 wide gives the layout 200 art pixels.
    const TextLayout::Request request{fontSize, lineSpacing, GetNode()->Size() / pixelSize, align.at.x, wrap, shrink};
    if (cache->request != request)
    {
        cache->request = request;
        cache->layout = TextLayout::Make(text, request);
        // The pictures match the letters by index, so a new layout makes both them and the kept
        // drawing stale.
        cache->rim = -1;
        cache->drawn = {};
    }
    return cache->layout;
}

Rect Text::Block(float pixelSize) const
{
    const Rect rect = GetNode()->LocalRect();
    const Vec2 size = LayoutIn(pixelSize).size * pixelSize;
    // Shares out the spare room: in a height of 200, a block of 60 aligned to the top starts 140
    // up, a centred one 70. A block larger than the node has negative room and sticks out.
    const Vec2 min = rect.min + (rect.Size() - size) * align.at;
    return {min, min + size};
}

Rect Text::Bounds(float pixelSize) const
{
    const Rect rect = GetNode()->LocalRect();
    return rect.Size().x > 0 && rect.Size().y > 0 ? rect : Block(pixelSize);
}

Vec2 Text::PreferredSize(float maxWidth) const
{
    const float pixelSize = PixelSize();
    const TextLayout::Request request{fontSize, lineSpacing, {maxWidth / pixelSize, 0}, 0, wrap, shrink};
    // A width of 0 means unbounded and picks the first entry.
    Cache::Measure& measure = cache->measures[maxWidth > 0];
    if (measure.request != request)
        measure = {request, TextLayout::Make(text, request).size};
    return measure.size * pixelSize;
}

void Text::Draw(Painter& painter)
{
    // On a node without an area the bounds are the block, and the draw list has just found them.
    const Vec2 area = GetNode()->LocalRect().Size();
    const Rect block = area.x > 0 && area.y > 0 ? Block(painter.PixelSize()) : listedBounds;
    const Look look{block, fontSize, outline, outlineColor, shadow};
    // The layout must be up to date before this: finding the block, here or for the draw list,
    // empties the kept drawing if the request has changed.
    if (painter.DrawAgain(cache->drawn, look == cache->drawnLook))
        return;
    cache->drawnLook = look;
    Paint(painter, look.block);
    painter.Keep(cache->drawn);
}

void Text::Paint(Painter& painter, const Rect& block) const
{
    const float pixelSize = painter.PixelSize();
    const TextLayout& layout = LayoutIn(pixelSize);
    // The size is a divisor below, so zero must not get past here.
    if (layout.letters.empty() || fontSize <= 0)
        return;

    // The rim in pixels of the master picture. It uses the font size asked for, not the shrunk
    // one, so `scale` thins the rim along with the letters.
    const int rim = static_cast<int>(std::lround(outline / fontSize * Font::masterSize));
    if (std::exchange(cache->rim, rim) != rim)
    {
        cache->pictures.clear();
        for (const TextLayout::Placed& letter : layout.letters)
            cache->pictures.emplace_back(&Font::S()->GetLetter(letter.code), &Font::S()->GetLetter(letter.code, rim));
    }

    const float scale = layout.fontSize / Font::masterSize * pixelSize;
    // One pass over all letters, with pens measured from the block's top left. Y points up, so
    // `drop` is subtracted.
    const auto paint = [&](bool rims, float drop) {
        for (size_t i = 0; i < layout.letters.size(); ++i)
        {
            const Letter* letter = rims ? cache->pictures[i].second : cache->pictures[i].first;
            const Vec2 pen = Vec2{block.min.x, block.max.y - drop * pixelSize} + layout.letters[i].pen * pixelSize;
            const std::optional<Color> own = rims ? outlineColor : layout.letters[i].color;
            // A colour of its own still fades with the text: alpha 0.5 under a text at 0.5 draws
            // at 0.25.
            painter.ReplaceColor(own ? own->WithAlpha(own->a * color.a) : color);
            painter.DrawPart(letter, scale, {pen + letter->box.min * scale, pen + letter->box.max * scale},
                             wholePicture);
        }
    };
    // Whole passes, from back to front, so that no rim or shadow covers the face of a neighbouring
    // letter. The shadow is drawn even where the rim is 0.
    if (shadow != 0)
        paint(true, shadow);
    if (rim > 0)
        paint(true, 0);
    paint(false, 0);
}

void Text::Bind(Binder& binder)
{
    // The style comes first, so that the values bound after it can replace what it set.
    std::string style = "body";
    BIND(style);
    if (!SetStyle(style))
        binder.Fail(fmt::format("unknown text style \"{}\"", style));

    Graphic::Bind(binder);
    BIND(fontSize);
    BIND(outline);
    BIND(outlineColor);
    BIND(shadow);
    BIND(lineSpacing);
    BIND(align);
    BIND(wrap);
    BIND(shrink);
    BIND(text);
    BIND(term);
    // A backslash and an n written in the markup become one line break. Each turn removes a pair,
    // so the loop ends.
    for (size_t at; (at = text.find("\\n")) != text.npos;)
        text.replace(at, 2, "\n");
    if (term.empty())
        return;
    if (!Localization::S()->HasTerm(term))
        binder.Fail(fmt::format("unknown term \"{}\"", term));
    // The translation takes the place of any text bound above.
    SetTerm(term);
}

REGISTER_COMPONENT(Text);
