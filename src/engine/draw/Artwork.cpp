/*
 * Draws the kinds of artwork at whatever pixel size is asked for. An SVG is rewritten once, on
 * construction, into text that SDL_image can draw, and each `Rasterise` wraps that text in a new
 * root, in parallel bands if the picture is big. A glyph is rendered once and resized from then
 * on, while a stack rasterises its layers and paints them in order.
 */
#include "engine/draw/Artwork.h"

#include "engine/base/Parallel.h"
#include "engine/draw/Font.h"
#include "engine/markup/Xml.h"
#include "platform/Log.h"

#include <SDL_image.h>

namespace
{
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

/// The rasteriser knows neither our palette nor colours with an opacity.
std::string WritePaint(const XmlAttribute& paint, const XmlElement& element)
{
    Color color;
    if (!ParseValue(paint.value, color))
        paint.FailUnreadable();
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    std::string out =
        fmt::format(R"( {}="#{:02x}{:02x}{:02x}")", paint.name, byte(color.r), byte(color.g), byte(color.b));
    // The counterpart of `stop-color` is `stop-opacity`, while `fill` has `fill-opacity`. A fill
    // with alpha 0.5 adds `fill-opacity="0.500"`, unless the element states its own, which then
    // replaces the alpha.
    const std::string opacity = paint.name == "stop-color" ? "stop-opacity" : paint.name + "-opacity";
    if (color.a < 1 && !element.Find(opacity))
        out += fmt::format(R"( {}="{:.3f}")", opacity, color.a);
    return out;
}

std::string WriteAttribute(const XmlAttribute& attribute, const XmlElement& element)
{
    // "none" and references to gradients are no colours, and pass through unchanged.
    if (IsOneOf(attribute.name, {"fill", "stroke", "stop-color"}) && attribute.value != "none" &&
        !attribute.value.starts_with("url("))
        return WritePaint(attribute, element);

    // It also takes a gradient's fractions for pixels, unless they are written as percentages.
    float fraction = 0;
    // A fraction of 0.25 becomes "25.00%". Coordinates in user space are lengths and must stay as
    // they are, as must an `id` that looks like a number.
    if (element.name.ends_with("Gradient") && element.Get<std::string>("gradientUnits") != "userSpaceOnUse" &&
        attribute.name != "id" && ParseValue(attribute.value, fraction))
        return fmt::format(R"( {}="{:.2f}%")", attribute.name, fraction * 100);
    return fmt::format(R"( {}="{}")", attribute.name, attribute.value);
}

void WriteElement(const XmlElement& element, std::string& out)
{
    // Failing here reports the element when the art is built, rather than leaving a gap in the
    // picture.
    if (IsOneOf(element.name, {"text", "use", "filter", "clipPath", "mask", "image", "pattern"}))
        element.Fail(fmt::format("<{}> cannot be drawn", element.name));
    out += "<" + element.name;
    for (const XmlAttribute& attribute : element.attributes)
        out += WriteAttribute(attribute, element);
    out += ">";
    for (const XmlElement& child : element.children)
        WriteElement(child, out);
    out += "</" + element.name + ">";
}
} // namespace

SvgArt::SvgArt(const XmlElement& svg)
{
    const std::string viewBox = svg.Get<std::string>("viewBox");
    const std::vector<std::string_view> box = Words(viewBox);
    // The viewBox supplies the default size: "0 0 32 16" alone gives 32 by 16, and `width` or
    // `height` may replace either.
    if (!box.empty() && !(box.size() == 4 && ParseValue(box[2], size.x) && ParseValue(box[3], size.y)))
        svg.Find("viewBox")->FailUnreadable();
    size = {svg.Get("width", size.x), svg.Get("height", size.y)};
    if (size.x <= 0 || size.y <= 0)
        svg.Fail("the picture needs a viewBox, or a width and a height");
    Vec2 corner;
    // Without a viewBox, the drawing's units are shown one to one from the corner at zero.
    Vec2 extent = size;
    if (!box.empty() && !(ParseValue(box[0], corner.x) && ParseValue(box[1], corner.y) &&
                          ParseValue(box[2], extent.x) && ParseValue(box[3], extent.y)))
        svg.Find("viewBox")->FailUnreadable();
    shown = {corner, corner + extent};
    pivot = svg.Get("data-pivot", pivot);
    border = svg.Get("data-border", border);
    if (svg.Find("data-origin"))
    {
        // The origin is in drawing units with y downwards, the pivot a fraction with y upwards: in
        // "0 0 100 50", the origin (50, 40) gives (0.5, 0.2). It overrides `data-pivot`.
        const Vec2 origin = svg.Get<Vec2>("data-origin") - corner;
        pivot = {origin.x / extent.x, 1 - origin.y / extent.y};
    }

    // The root becomes a group that keeps just the paint its children inherit. `Band` writes the
    // `<svg>` tag that the closing tag below belongs to.
    XmlElement group = svg;
    group.name = "g";
    std::erase_if(group.attributes, [](const XmlAttribute& each) {
        return !each.name.starts_with("fill") && !each.name.starts_with("stroke") && each.name != "opacity";
    });
    WriteElement(group, body);
    body += "</svg>";
}

Bitmap SvgArt::Band(int width, int height, int top, int rows, std::string& error) const
{
    const Vec2 extent = shown.Size();
    // At a height of 100 showing 40 units, a band from row 25 starts 10 units down.
    const float y = shown.min.y + extent.y * static_cast<float>(top) / static_cast<float>(height);
    const std::string document =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{})", width, rows,
                    shown.min.x, y, extent.x, extent.y * static_cast<float>(rows) / static_cast<float>(height), body);
    // The stream reads `document` in place, so the string must live until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const Bitmap bitmap = Bitmap::Take(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (bitmap.pixels.empty())
        error = IMG_GetError();
    // Gives exactly the size asked for even after a failure, so that `Rasterise` can copy every
    // band.
    return bitmap.Cropped(0, 0, width, rows);
}

Bitmap SvgArt::Rasterise(int width, int height) const
{
    // A big picture, such as a town's on its welcome, is drawn in bands at once, each from its own copy of the
    // document.
    constexpr int pixelsPerBand = 60000;
    constexpr unsigned mostBands = 4;
    // 400 by 300 pixels make two bands; anything under 120000 makes one.
    const int bands = std::clamp(width * height / pixelsPerBand, 1, static_cast<int>(mostBands));
    // Neighbouring bands share a bound, so rounding leaves no gap: 101 rows in three bands split
    // at 33 and 67.
    const auto rowOf = [&](int band) { return height * band / bands; };
    std::vector<Bitmap> parts(bands);
    std::vector<std::string> errors(bands);
    // The calling thread works too, hence one helper fewer than bands. Each call writes to its own
    // slots alone.
    InParallel(bands, 1, mostBands - 1, [&](size_t band) {
        const int top = rowOf(static_cast<int>(band));
        parts[band] = Band(width, height, top, rowOf(static_cast<int>(band) + 1) - top, errors[band]);
    });
    // Logged here because the work above must not log.
    if (const auto failed = std::ranges::find_if(errors, [](const std::string& e) { return !e.empty(); });
        failed != errors.end())
        Log::Error("Cannot draw {}: {}", path, *failed);
    if (bands == 1)
        return std::move(parts.front());

    Bitmap whole(width, height);
    for (int band = 0; band < bands; ++band)
        std::ranges::copy(parts[band].pixels, whole.pixels.begin() + static_cast<ptrdiff_t>(rowOf(band)) * width);
    return whole;
}

GlyphArt::GlyphArt(std::string text) : text(std::move(text))
{
    size = {128, 128};
}

Bitmap GlyphArt::Rasterise(int width, int height) const
{
    // Rasterising is const and may happen on several threads, so the master is made under a
    // `once_flag`.
    std::call_once(rendered, [this] { master = Font::S()->ColorGlyph(text); });
    return master.Resized(width, height);
}

Bitmap StackArt::Rasterise(int width, int height) const
{
    Bitmap result(width, height);
    // Takes stack units, centred with y upwards, to pixels from the top left: for a 100 by 100
    // stack at 200 by 200, (0, 50) lands on (100, 0).
    const Transform toPixels{{width / size.x, 0}, {0, -height / size.y}, {width / 2.0f, height / 2.0f}};
    for (const Layer& layer : layers)
    {
        const Transform place = toPixels * layer.place;
        const Vec2 extent = layer.art->size;
        // Each layer is rasterised at about the size it will cover, so that `Overlay` hardly
        // scales it. At least one pixel is needed for the divisions below.
        const int across = std::max(1, static_cast<int>(std::lround(extent.x * place.xAxis.Length())));
        const int down = std::max(1, static_cast<int>(std::lround(extent.y * place.yAxis.Length())));
        // Takes the layer's pixels back to its centred units, where `place` begins.
        const Transform fromPixels{{extent.x / across, 0}, {0, -extent.y / down}, {-extent.x / 2, extent.y / 2}};
        result.Overlay(layer.art->Rasterise(across, down), place * fromPixels, layer.tint);
    }
    return result;
}
