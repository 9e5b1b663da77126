#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <vector>

struct SDL_Surface;

/// Pixels in memory, top row first, with straight alpha.
struct Bitmap
{
    struct Pixel
    {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    /// Copies the surface and frees it. No surface gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// What lies beyond the edges is transparent.
    Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;
    Bitmap Resized(int newWidth, int newHeight) const;
    /// Paints another bitmap over this one. `place` takes its pixel coordinates to ours.
    void Overlay(const Bitmap& layer, const Transform& place, Color tint);
    /// Gives transparent pixels a neighbour's colour, so that filtering leaves no dark fringe.
    void Bleed();
    void Whiten();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Something that can be rasterised at any size: a sprite's art or a letter.
class Picture
{
public:
    virtual ~Picture() = default;

    /// The whole picture, stretched over exactly that many pixels.
    virtual Bitmap Rasterise(int width, int height) const = 0;

    Vec2 size;
};
