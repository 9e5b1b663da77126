#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

class Artwork;

/// A cheap handle to a picture under content/art. It may be empty, and lasts as long as the run.
class Sprite
{
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}

    /// Empty when there is none. Broken art throws a `ContentError`.
    static Sprite Find(std::string_view atlas, std::string_view name);
    /// By "Atlas/name".
    static Sprite Find(std::string_view path);
    static bool HasAtlas(std::string_view atlas);
    /// Every sprite of one atlas, or of all.
    static std::vector<Sprite> All(std::string_view atlas = {});

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "Atlas/name".
    std::string Path() const;
    std::string Name() const;
    /// In art pixels.
    Vec2 Size() const;
    /// The fraction of the picture, from its bottom-left corner, that stands at a node's position.
    Vec2 Pivot() const;
    /// The rim, in art pixels, that does not stretch when the sprite is sliced.
    Insets Border() const;
    /// In art pixels, round the pivot.
    Rect Bounds() const;

    const Artwork* Art() const { return art; }

private:
    explicit Sprite(const Artwork* art) : art(art) {}

    const Artwork* art = nullptr;
};

/// "Atlas/name"; an empty text is no sprite.
bool ParseValue(std::string_view path, Sprite& value);
