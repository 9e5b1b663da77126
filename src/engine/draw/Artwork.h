#pragma once

#include "engine/draw/Bitmap.h"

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
    /// The document from the end of the root's size attributes on.
    std::string rest;
};

/// A glyph of the colour font.
class GlyphArt final : public Artwork
{
public:
    explicit GlyphArt(std::string text);

    Bitmap Rasterise(int width, int height) const override;

private:
    std::string text;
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
