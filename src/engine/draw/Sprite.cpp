/*
 * Looks sprites up in ArtLibrary and answers for them from the artwork they point to. An empty
 * sprite has plain answers of its own: no text, no size, no border and a pivot in the middle, so
 * callers may ask without a test first.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/ArtLibrary.h"

Sprite Sprite::Find(std::string_view atlas, std::string_view name)
{
    return Sprite(ArtLibrary::S()->Find(atlas, name));
}

Sprite Sprite::Find(std::string_view path)
{
    // Only the first slash divides: "A/b/c" is the name "b/c" in atlas "A".
    const size_t slash = path.find('/');
    return slash == path.npos ? Sprite() : Find(path.substr(0, slash), path.substr(slash + 1));
}

bool Sprite::HasAtlas(std::string_view atlas)
{
    return std::ranges::count(ArtLibrary::S()->Atlases(), atlas) > 0;
}

std::vector<Sprite> Sprite::All(std::string_view atlas)
{
    std::vector<Sprite> sprites;
    for (const std::string& each : ArtLibrary::S()->Atlases())
        if (atlas.empty() || each == atlas)
            for (const std::string& name : ArtLibrary::S()->Names(each))
                sprites.push_back(Find(each, name));
    return sprites;
}

std::string Sprite::Path() const
{
    return art ? art->path : "";
}

std::string Sprite::Name() const
{
    return art ? art->path.substr(art->path.find('/') + 1) : "";
}

Vec2 Sprite::Size() const
{
    return art ? art->size : Vec2{};
}

Vec2 Sprite::Pivot() const
{
    return art ? art->pivot : Vec2{0.5f, 0.5f};
}

Insets Sprite::Border() const
{
    return art ? art->border : Insets{};
}

Rect Sprite::Bounds() const
{
    // Size 100 by 50 with pivot (0.5, 0) gives (-50, 0) to (50, 50).
    const Vec2 min = -Size() * Pivot();
    return {min, min + Size()};
}

bool ParseValue(std::string_view path, Sprite& value)
{
    const Sprite found = Sprite::Find(path);
    // A failure leaves `value` as it was.
    if (!found && !path.empty())
        return false;
    value = found;
    return true;
}
