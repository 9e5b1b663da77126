/*
 * Turns the manifests and SVG files of each atlas into `Artwork` on demand. The constructor just
 * lists files; the first `Open` of an atlas expands its manifests and declares an entry for each
 * sprite, and `Find` builds an entry's art when it is first asked for and keeps it. Building a
 * stack or an alias calls `Find` again, so one lookup can build a chain of art, even across
 * atlases. Art refers to other art by raw pointer, which holds because finished entries stay in
 * their map.
 */
#include "engine/draw/ArtLibrary.h"

#include "engine/markup/Expression.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/Content.h"

#include <fmt/format.h>

#include <utility>

namespace
{
// An element without `if` passes the first half; one with both must satisfy `if` and not `unless`.
bool IsKept(const XmlElement& element)
{
    const XmlAttribute* condition = element.Find("if");
    return (!condition || IsTrue(condition->value)) && !IsTrue(element.Get<std::string>("unless"));
}

std::vector<std::string> RepeatItems(const XmlElement& repeat)
{
    // `Expand` has already removed `if` and `unless`, so they need no place in this list.
    repeat.AllowOnly({"each", "count", "from", "as", "index"});
    std::vector<std::string> items;
    const std::string each = repeat.Get<std::string>("each");
    for (std::string_view item : Words(each))
        items.emplace_back(item);
    // Numbers follow any words of `each`: a count of 3 from 2 adds "2", "3" and "4".
    for (int i = 0; i < repeat.Get("count", 0); ++i)
        items.push_back(std::to_string(repeat.Get("from", 0) + i));
    return items;
}

/// Appends what `source` stands for: itself with its parameters filled in, nothing, or the rounds of a repeat.
void Expand(const XmlElement& source, const Parameters& parameters, std::vector<XmlElement>& out)
{
    // The copy starts without children, since each child may expand to nothing or to several
    // elements.
    XmlElement element{
        source.name, source.attributes, {}, Substitute(source.text, parameters, source.where), source.where};
    for (XmlAttribute& attribute : element.attributes)
        attribute.value = Substitute(attribute.value, parameters, attribute.where);
    // This comes after the substitution, so that a parameter can decide whether an element is
    // kept.
    if (!IsKept(element))
        return;
    std::erase_if(element.attributes,
                  [](const XmlAttribute& each) { return each.name == "if" || each.name == "unless"; });

    if (element.name != "Repeat")
    {
        for (const XmlElement& child : source.children)
            Expand(child, parameters, element.children);
        out.push_back(std::move(element));
        return;
    }

    // Names and items are split at colons and paired: "name:size" with the item "coin:32" sets
    // `name` to "coin" and `size` to "32".
    const std::string as = element.Require<std::string>("as");
    const std::vector<std::string_view> names = Split(as, ':');
    // One copy serves every round, because each round overwrites the same keys. The caller's
    // parameters stay as they were.
    Parameters inner = parameters;
    int index = element.Get("from", 0);
    for (const std::string& item : RepeatItems(element))
    {
        const std::vector<std::string_view> values = Split(item, ':');
        if (values.size() != names.size())
            element.Fail(fmt::format("\"{}\" does not match \"{}\"", item, as));
        // Counts from `from` for words too: the words "a b" from 5 are numbered 5 and 6.
        inner[element.Get<std::string>("index")] = std::to_string(index++);
        for (size_t i = 0; i < names.size(); ++i)
            inner[std::string(names[i])] = values[i];
        // The children go straight to `out`, so the repeat itself leaves no element behind. Nested
        // repeats see this round's values through `inner`.
        for (const XmlElement& child : source.children)
            Expand(child, inner, out);
    }
}

XmlElement Expand(const XmlElement& root, const Parameters& parameters)
{
    std::vector<XmlElement> out;
    Expand(root, parameters, out);
    if (out.size() != 1)
        root.Fail("the top element cannot be repeated or left out");
    return std::move(out.front());
}

// A name with a slash already says its atlas: within "ui", "coin" becomes "ui/coin", while
// "town/coin" stays as it is.
std::string Qualify(std::string_view atlas, const std::string& name)
{
    return name.find('/') == name.npos ? fmt::format("{}/{}", atlas, name) : name;
}

XmlElement LoadSvg(std::string_view atlas, const XmlElement& use)
{
    // The name is required even when `src` is given, since it is read first to serve as the
    // default.
    const std::string file = "art/" + Qualify(atlas, use.Get("src", use.Require<std::string>("name"))) + ".svg";
    if (!Content::Exists(file))
        use.Fail("there is no " + file);
    const XmlElement svg = LoadXml(file);
    // The root's `data-` attributes are the defaults: `data-tint` sets the parameter `tint`. The
    // attributes of `use` are written after them and so win.
    Parameters parameters;
    for (const XmlAttribute& attribute : svg.attributes)
        if (attribute.name.starts_with("data-"))
            parameters[attribute.name.substr(5)] = attribute.value;
    for (const XmlAttribute& attribute : use.attributes)
        parameters[attribute.name] = attribute.value;
    return Expand(svg, parameters);
}

/// A rig at rest, or only what hangs from one of its bones.
std::unique_ptr<Artwork> BuildStill(const XmlElement& source)
{
    source.AllowOnly({"name", "size", "pivot", "rig", "bone", "centre"});
    const Rig* rig = Rig::Find(source.Require<std::string>("rig"));
    // A missing rig also gives `none`, so one check serves for both the rig and the bone.
    const int top = rig ? rig->BoneIndex(source.Get<std::string>("bone", "root")) : Rig::none;
    if (top == Rig::none)
        source.Fail("there is no such rig or bone");
    Skeleton figure;
    figure.SetRig(rig);

    const std::vector<Skeleton::Piece> pieces = figure.Pieces();
    // `centre` is measured from the first piece on the top bone, if that bone has a piece.
    Vec2 centre = source.Get<Vec2>("centre");
    if (const auto own = std::ranges::find(pieces, top, &Skeleton::Piece::bone); own != pieces.end())
        centre += own->place.origin;
    const auto shift = [](Vec2 by) { return Transform::From(by, 0, {1, 1}); };

    std::vector<StackArt::Layer> layers;
    for (const Skeleton::Piece& piece : pieces)
    {
        // Climbs from the piece's bone until it meets `top`, or runs out of parents if the piece
        // hangs elsewhere.
        int bone = piece.bone;
        while (bone != top && bone != Rig::none)
            bone = rig->bones[bone].parent;
        const Rect bounds = piece.sprite.Bounds();
        // Read from the right: a layer is placed by its centre, so the first shift moves that to
        // the middle of the sprite's bounds; then the piece's own place applies, and last `centre`
        // is brought to the origin.
        if (bone == top)
            layers.push_back({piece.sprite.Art(),
                              shift(centre * -1) * piece.place * shift((bounds.min + bounds.max) / 2), piece.tint});
    }
    // No size is set here; `Find` applies the one in the source afterwards.
    return std::make_unique<StackArt>(layers);
}
} // namespace

ArtLibrary::ArtLibrary()
{
    // Manifests are listed before pictures, an order that `Open` relies on. A file directly under
    // "art" has just two parts and belongs to no atlas.
    for (const char* extension : {".xml", ".svg"})
        for (const std::string& file : Content::List("art", extension))
            if (const std::vector<std::string_view> parts = Split(file, '/'); parts.size() > 2)
                atlases[std::string(parts[1])].files.push_back(file);
}

std::vector<std::string> ArtLibrary::Atlases() const
{
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases)
        names.push_back(name);
    return names;
}

std::vector<std::string> ArtLibrary::Names(std::string_view atlasName)
{
    std::vector<std::string> names;
    // This may read the manifests, and so can throw. An unknown atlas gives an empty list.
    if (const Atlas* atlas = Open(atlasName))
        for (const auto& [name, entry] : atlas->entries)
            names.push_back(name);
    return names;
}

const Artwork* ArtLibrary::Find(std::string_view atlasName, std::string_view name)
{
    Atlas* atlas = Open(atlasName);
    if (!atlas)
        return nullptr;
    const auto found = atlas->entries.find(name);
    if (found == atlas->entries.end())
        return nullptr;

    Entry& entry = found->second;
    if (entry.art)
        return entry.art.get();
    // `Build` can come back here through `Referenced`, so a flag already set means a loop, such as
    // two aliases naming each other. It may stay set after success, because finished art is
    // returned above.
    if (std::exchange(entry.building, true))
        entry.source.Fail(fmt::format("the sprite \"{}\" is made of itself", name));
    try
    {
        std::unique_ptr<Artwork> art = Build(atlasName, entry.source);
        art->path = fmt::format("{}/{}", atlasName, name);
        // The source's own values replace those that `Build` chose.
        art->size = entry.source.Get("size", art->size);
        art->pivot = entry.source.Get("pivot", art->pivot);
        art->border = entry.source.Get("border", art->border);
        if (art->size.x <= 0 || art->size.y <= 0)
            entry.source.Fail("the sprite has no size");
        // Stored last, so that art which fails a check is never handed out.
        entry.art = std::move(art);
    }
    catch (...)
    {
        // Without this, the next attempt would report a loop instead of the real error.
        entry.building = false;
        throw;
    }
    return entry.art.get();
}

ArtLibrary::Atlas* ArtLibrary::Open(std::string_view name)
{
    const auto found = atlases.find(name);
    if (found == atlases.end())
        return nullptr;
    Atlas& atlas = found->second;
    if (atlas.read)
        return &atlas;

    // A manifest that threw part way leaves entries behind with `read` still false. They must go,
    // or the next attempt would find its sprites declared twice.
    atlas.entries.clear();
    for (const std::string& file : atlas.files)
    {
        if (file.ends_with(".xml"))
        {
            // The top element is a mere container; its children are the declarations.
            for (const XmlElement& source : Expand(LoadXml(file), {}).children)
                Declare(atlas, source);
            continue;
        }
        // Manifests come first, so one may redefine the sprite of a file.
        const size_t start = file.find('/', file.find('/') + 1) + 1;
        // The path below the atlas, without its extension: "art/ui/icons/coin.svg" gives
        // "icons/coin".
        const std::string stem = file.substr(start, file.rfind('.') - start);
        // A file with a leading underscore becomes no sprite by itself, but a manifest can still
        // name it in `src`. The atlas is written into `src` because `Qualify` would take the first
        // folder of "icons/coin" for an atlas.
        if (!stem.starts_with('_') && !atlas.entries.contains(stem))
            Declare(atlas, {"Svg", {{"name", stem, {}}, {"src", fmt::format("{}/{}", name, stem), {}}}, {}, {}, {}});
    }
    atlas.read = true;
    return &atlas;
}

void ArtLibrary::Declare(Atlas& atlas, const XmlElement& source)
{
    if (source.name == "g")
    {
        // Members are copied because they gain the group's attributes, except those they set
        // themselves. Nested groups pass theirs down the same way.
        for (XmlElement member : source.children)
        {
            for (const XmlAttribute& shared : source.attributes)
                if (!member.Find(shared.name))
                    member.attributes.push_back(shared);
            Declare(atlas, member);
        }
        return;
    }
    if (source.name != "Glyphs")
    {
        const std::string name = source.Require<std::string>("name");
        // The entry keeps a copy of the element, which must outlast the parsed manifest.
        if (!atlas.entries.emplace(name, Entry{source, nullptr}).second)
            source.Fail(fmt::format("the sprite \"{}\" is declared twice", name));
        return;
    }
    // Each word becomes a `Glyph` with the shared attributes: "star=*" declares the sprite "star"
    // with the text "*".
    for (std::string_view item : Words(source.text))
    {
        const std::vector<std::string_view> pair = Split(item, '=');
        if (pair.size() != 2)
            source.Fail(fmt::format("\"{}\" is not name=glyph", item));
        XmlElement glyph{"Glyph", source.attributes, {}, {}, source.where};
        glyph.attributes.push_back({"name", std::string(pair[0]), source.where});
        glyph.attributes.push_back({"text", std::string(pair[1]), source.where});
        Declare(atlas, glyph);
    }
}

std::unique_ptr<Artwork> ArtLibrary::Build(std::string_view atlas, const XmlElement& source)
{
    // `Svg` names a file, which is loaded and expanded now; `svg` below is a drawing inside the
    // manifest, expanded along with it.
    if (source.name == "Svg")
        return std::make_unique<SvgArt>(LoadSvg(atlas, source));
    if (source.name == "svg")
        return std::make_unique<SvgArt>(source);
    if (source.name == "Stack")
        return BuildStack(atlas, source);
    if (source.name == "Still")
        return BuildStill(source);
    if (source.name == "Glyph")
    {
        source.AllowOnly({"name", "size", "pivot", "border", "text"});
        return std::make_unique<GlyphArt>(source.Require<std::string>("text"));
    }
    if (source.name != "Alias")
        source.Fail(fmt::format("<{}> is no kind of sprite", source.name));
    source.AllowOnly({"name", "size", "pivot", "border", "sprite"});
    // The alias starts with the original's size, pivot and border, and `Find` then applies its
    // own.
    return std::make_unique<AliasArt>(Referenced(atlas, source));
}

std::unique_ptr<Artwork> ArtLibrary::BuildStack(std::string_view atlas, const XmlElement& source)
{
    source.AllowOnly({"name", "size", "pivot", "border"});
    std::vector<StackArt::Layer> layers;
    for (const XmlElement& layer : source.children)
    {
        layer.AllowOnly({"sprite", "glyph", "pos", "joint", "scale", "rotation", "color"});
        const XmlAttribute* glyph = layer.Find("glyph");
        // A glyph layer has no entry to own it, so `unnamed` does. The pointer survives the
        // vector's growth, as the art lives on the heap.
        const Artwork* art =
            glyph ? unnamed.emplace_back(std::make_unique<GlyphArt>(glyph->value)).get() : Referenced(atlas, layer);
        const bool hung = layer.Find("joint") != nullptr;
        const Transform place = Transform::From(layer.Get<Vec2>(hung ? "joint" : "pos"), layer.Get("rotation", 0.0f),
                                                layer.Get("scale", Vec2{1, 1}));
        // `pos` places a layer's centre, `joint` its pivot. The step from pivot to centre is
        // applied before `place`, so the layer turns and scales about its pivot. With a height of
        // 100 and a pivot at y 0, the centre lies 50 above the joint.
        const Vec2 centre{(0.5f - art->pivot.x) * art->size.x, (0.5f - art->pivot.y) * art->size.y};
        layers.push_back({art, hung ? place * Transform::From(centre, 0, {1, 1}) : place, layer.Get<Color>("color")});
    }
    if (layers.empty())
        source.Fail("a stack needs a layer");

    // Passes a copy, since the first layer is read again below.
    auto stack = std::make_unique<StackArt>(layers);
    // The first layer sets the size: 64 by 32 at scale 2, unrotated, gives 128 by 64.
    stack->size = (layers[0].place * Rect::Around({}, layers[0].art->size)).Size();
    stack->pivot = layers[0].art->pivot;
    return stack;
}

const Artwork* ArtLibrary::Referenced(std::string_view atlas, const XmlElement& source)
{
    const std::string path = Qualify(atlas, source.Require<std::string>("sprite"));
    // Splits at the first slash, so the sprite's name may hold more: "ui/icons/coin" is
    // "icons/coin" in "ui".
    const size_t slash = path.find('/');
    const Artwork* art = Find(path.substr(0, slash), path.substr(slash + 1));
    if (!art)
        source.Fail(fmt::format("unknown sprite \"{}\"", path));
    return art;
}
