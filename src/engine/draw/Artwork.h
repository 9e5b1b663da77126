#pragma once

#include "engine/draw/Bitmap.h"

#include <mutex>
#include <string>

struct XmlElement;

/// What a `Sprite` stands for.
class Artwork : public Picture
{
public:
    std::string path;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;
};

class SvgArt final : public Artwork
{
public:
    /// From an `<svg>` element with its parameters filled in. What cannot be drawn throws a `ContentError`.
    explicit SvgArt(const XmlElement& svg);

    Bitmap Rasterise(int width, int height) const override;

private:
    /// Rows `top` to `top + rows` of the picture at that size, or nothing with the rasteriser's complaint.
    Bitmap Band(int width, int height, int top, int rows, std::string& error) const;

    /// What the viewBox shows, in the drawing's own units.
    Rect shown;
    /// The document after the root's attributes.
    std::string body;
};

/// A glyph of the colour font.
class GlyphArt final : public Artwork
{
public:
    explicit GlyphArt(std::string text);

    Bitmap Rasterise(int width, int height) const override;

private:
    std::string text;
    mutable std::once_flag rendered;
    mutable Bitmap master;
};

/// Other art, layer on layer.
class StackArt final : public Artwork
{
public:
    struct Layer
    {
        const Artwork* art;
        /// From the layer's centre to the stack's.
        Transform place;
        Color tint;
    };

    explicit StackArt(std::vector<Layer> layers) : layers(std::move(layers)) {}

    Bitmap Rasterise(int width, int height) const override;

private:
    std::vector<Layer> layers;
};

/// Other art under a name, size, pivot and border of its own.
class AliasArt final : public Artwork
{
public:
    explicit AliasArt(const Artwork* original) : Artwork(*original), original(original) {}

    Bitmap Rasterise(int width, int height) const override { return original->Rasterise(width, height); }

private:
    const Artwork* original;
};
