/*
 * Converts, crops, resizes and composites bitmaps on the CPU. Mixing of pixels goes through
 * `Blend`, which weights colour by alpha while summing and divides it out at the end, since the
 * stored alpha is straight. Resizing feeds it stretches of a row; `Overlay` feeds it the four
 * pixels around a point, and then the pixel underneath.
 */
#include "engine/draw/Bitmap.h"

#include <SDL.h>

namespace
{
/// A weighted sum of pixels, in which a transparent one lends no colour.
struct Blend
{
    // The colours are sums of colour times alpha, up to 255 * 255; `a` goes up to 255.
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void Add(Bitmap::Pixel pixel, float weight)
    {
        // Half opaque red and half transparent gives an `a` of 127.5 and still a red of 255, not a
        // darker one.
        const float cover = pixel.a * weight;
        r += pixel.r * cover;
        g += pixel.g * cover;
        b += pixel.b * cover;
        a += cover;
    }

    Bitmap::Pixel Result() const
    {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value < 255 ? value + 0.5f : 255); };
        // With no cover there is nothing to divide by.
        return a > 0 ? Bitmap::Pixel{byte(r / a), byte(g / a), byte(b / a), byte(a)} : Bitmap::Pixel{};
    }
};

Blend Sample(const Bitmap& bitmap, Vec2 at)
{
    // Pixel centres lie at halves: an x of 3.25 takes a quarter of pixel 2 and three quarters of
    // pixel 3. Neighbours beyond the edge are skipped and count as transparent, which softens the
    // border.
    const int left = static_cast<int>(std::floor(at.x - 0.5f));
    const int top = static_cast<int>(std::floor(at.y - 0.5f));
    const float across = at.x - 0.5f - left;
    const float down = at.y - 0.5f - top;
    Blend sum;
    for (int y = top; y <= top + 1; ++y)
        for (int x = left; x <= left + 1; ++x)
            if (x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height)
                sum.Add(bitmap.At(x, y), (x == left ? 1 - across : across) * (y == top ? 1 - down : down));
    return sum;
}

/// Resizes the rows and turns them into columns; done twice, it resizes both ways. Each new pixel averages the
/// stretch of old ones that it covers, which is at least one pixel wide so that enlarging interpolates.
Bitmap ResizeAndTranspose(const Bitmap& source, int length)
{
    Bitmap result(source.height, length);
    // From 100 pixels to 50, the step is 2 and the reach 1, so new pixel 10 averages the old ones
    // from 20 to 22.
    const float step = static_cast<float>(source.width) / length;
    const float reach = std::max(step, 1.0f) / 2;
    for (int i = 0; i < length; ++i)
    {
        const float from = std::max((i + 0.5f) * step - reach, 0.0f);
        const float to = std::min((i + 0.5f) * step + reach, static_cast<float>(source.width));
        for (int y = 0; y < source.height; ++y)
        {
            const Bitmap::Pixel* row = &source.At(0, y);
            Blend sum;
            // Each old pixel weighs as much as its overlap with the stretch. Dividing by the
            // clamped length keeps the weights adding up to one at the edges.
            for (int x = static_cast<int>(from); x < to; ++x)
                if (row[x].a)
                    sum.Add(row[x], (std::min(x + 1.0f, to) - std::max(x + 0.0f, from)) / (to - from));
            result.At(y, i) = sum.Result();
        }
    }
    return result;
}
} // namespace

Bitmap Bitmap::Take(SDL_Surface* surface)
{
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means that byte order on every machine, which matches the fields of `Pixel`.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const
{
    Bitmap result(newWidth, newHeight);
    const int first = std::max(left, 0);
    // Not positive when the area misses the bitmap, which the loop checks. With a left of -2,
    // copying starts at column 2 of the result.
    const int count = std::min(left + newWidth, width) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + newHeight, height); ++y)
        std::copy_n(&At(first, y), count, &result.At(first - left, y - top));
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    // An empty bitmap has no row to read, so the result is transparent at the size asked for.
    if (pixels.empty())
        return {newWidth, newHeight};
    return ResizeAndTranspose(ResizeAndTranspose(*this, newWidth), newHeight);
}

void Bitmap::Overlay(const Bitmap& layer, const Transform& place, Color tint)
{
    // One pixel wider on each side, because `Sample` fades out beyond the layer's edge.
    const Rect area = place * Rect{{-1, -1}, {layer.width + 1.0f, layer.height + 1.0f}};
    const Transform back = place.Inverse();
    for (int y = std::max(static_cast<int>(area.min.y), 0); y < height && y < area.max.y; ++y)
        for (int x = std::max(static_cast<int>(area.min.x), 0); x < width && x < area.max.x; ++x)
        {
            Blend sum = Sample(layer, back * Vec2{x + 0.5f, y + 0.5f});
            // The colours already carry alpha, so the tint's alpha must scale them as well as `a`.
            sum = {sum.r * tint.r * tint.a, sum.g * tint.g * tint.a, sum.b * tint.b * tint.a, sum.a * tint.a};
            // The pixel below fills what the layer leaves uncovered: an `a` of 204 leaves it a
            // weight of 0.2.
            sum.Add(At(x, y), 1 - sum.a / 255);
            At(x, y) = sum.Result();
        }
}

void Bitmap::Bleed()
{
    Pixel* pixel = pixels.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++pixel)
        {
            if (pixel->a)
                continue;
            // Takes the most opaque neighbour's colour. Alpha stays zero, so a filled pixel is
            // never a source for the next, and colour spreads by one pixel.
            Pixel best;
            for (int dy = y > 0 ? -1 : 0; dy <= (y + 1 < height ? 1 : 0); ++dy)
                for (int dx = x > 0 ? -1 : 0; dx <= (x + 1 < width ? 1 : 0); ++dx)
                    if (pixel[dy * width + dx].a > best.a)
                        best = pixel[dy * width + dx];
            *pixel = {best.r, best.g, best.b, 0};
        }
}

void Bitmap::Whiten()
{
    // Keeps the shape in the alpha; white takes on a tint's colour exactly.
    for (Pixel& pixel : pixels)
        pixel = {255, 255, 255, pixel.a};
}
