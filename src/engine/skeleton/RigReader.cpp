/*
 * Turns a `<Skeleton>` element into a rig: a copy of the base, if it extends one, changed by the
 * children in the order they are written. Names of bones and sprites are looked up as they are
 * met, so a bone must be written before the skins and clips that use it. Bones are only ever
 * appended, which keeps the indices in inherited skins, clips and bones true.
 */
#include "engine/skeleton/RigReader.h"

#include "engine/markup/Xml.h"

#include <numeric>

namespace
{
int RequireBone(const Rig& rig, std::string_view name, const SourceLine& where)
{
    const int index = rig.BoneIndex(name);
    if (index == Rig::none)
        where.Fail(fmt::format("there is no bone '{}'", name));
    return index;
}

/// "-" is no picture.
Sprite RequireSprite(const Rig& rig, std::string_view name, const SourceLine& where)
{
    if (name.empty() || name == "-")
        return {};
    const Sprite sprite = rig.FindSprite(name);
    if (!sprite)
        where.Fail(fmt::format("there is no sprite '{}'", name));
    return sprite;
}

// Adds a bone, or amends the one that already has this name: attributes left out keep their old
// values. An amended bone also keeps its parent unless `parent` is written, wherever the element
// is nested. A nameless bone is always a new one.
void ReadBone(Rig& rig, const XmlElement& element, int parent)
{
    if (element.name != "Bone")
        element.Fail(fmt::format("<{}> cannot stand here", element.name));
    element.AllowOnly({"name", "parent", "pos", "rotation", "scale", "z", "sprite", "color", "reach"});
    const auto name = element.Get<std::string>("name");
    int index = name.empty() ? Rig::none : rig.BoneIndex(name);
    if (index == Rig::none)
    {
        index = static_cast<int>(rig.bones.size());
        rig.bones.push_back({.name = name, .parent = parent});
    }

    // Holds only until the children are read, as they may append bones and move the whole vector.
    Rig::Bone& bone = rig.bones[index];
    if (const XmlAttribute* carrier = element.Find("parent"))
        bone.parent = RequireBone(rig, carrier->value, carrier->where);
    // Posing goes through the bones once, in order, and needs the parent's place first. The root
    // passes, as its parent is -1 and its index 0.
    if (bone.parent >= index)
        element.Fail("a bone must come after its parent");
    bone.position = element.Get("pos", bone.position);
    bone.rotation = element.Get("rotation", bone.rotation);
    bone.scale = element.Get("scale", bone.scale);
    bone.z = element.Get("z", bone.z);
    if (const XmlAttribute* sprite = element.Find("sprite"))
        bone.sprite = RequireSprite(rig, sprite->value, sprite->where);
    if (const XmlAttribute* reach = element.Find("reach"))
        bone.reach = RequireBone(rig, reach->value, reach->where);
    if (const XmlAttribute* color = element.Find("color"))
    {
        // "@arm" borrows the colour of the bone "arm". A plain colour ends any borrowing that an
        // amended bone had.
        const bool borrowed = color->value.starts_with('@');
        bone.colorOf = borrowed ? RequireBone(rig, color->value.substr(1), color->where) : Rig::none;
        bone.color = borrowed ? Color{} : element.Get<Color>("color");
    }

    for (const XmlElement& child : element.children)
        ReadBone(rig, child, index);
}

/// `hat="Cap"`, `hat="Cap red"` or `hat.color="red"`; `legL-legR` dresses two bones alike.
void ReadPieces(const Rig& rig, const XmlAttribute& attribute, std::vector<Rig::Skin::Piece>& pieces)
{
    std::string_view bones = attribute.name;
    std::string_view color = attribute.value;
    Rig::Skin::Piece piece;
    if (bones.ends_with(".color"))
        bones = bones.substr(0, bones.rfind('.'));
    else
    {
        // "Cap red" gives the sprite "Cap" and the colour "red". "Cap" alone leaves the colour
        // unset, so the bone keeps the one it has; `hat.color` leaves the sprite unset in the same
        // way.
        const std::string_view sprite = color.substr(0, color.find(' '));
        piece.sprite = RequireSprite(rig, sprite, attribute.where);
        color = Trim(color.substr(sprite.size()));
    }
    if (!color.empty() && !ParseValue(color, piece.color.emplace()))
        attribute.FailUnreadable();
    for (std::string_view bone : Split(bones, '-'))
    {
        piece.bone = RequireBone(rig, bone, attribute.where);
        pieces.push_back(piece);
    }
}

// Pieces are put on in order and later ones win. So the skin's earlier version comes first, then
// the models of `from` as listed, then its own attributes.
void ReadSkin(Rig& rig, const XmlElement& element)
{
    Rig::Skin skin{.name = element.Require<std::string>("name")};
    const auto models = element.Get<std::string>("from");
    if (const Rig::Skin* old = rig.FindSkin(skin.name))
        skin = *old;
    for (std::string_view name : Words(models))
    {
        const Rig::Skin* model = rig.FindSkin(name);
        if (!model)
            element.Fail(fmt::format("no skin '{}' comes before this one", name));
        skin.pieces.insert(skin.pieces.end(), model->pieces.begin(), model->pieces.end());
    }
    for (const XmlAttribute& attribute : element.attributes)
        if (attribute.name != "name" && attribute.name != "from")
            ReadPieces(rig, attribute, skin.pieces);
    // The old version goes only now, as `from` may still have needed it. Names stay unique, and
    // the new version moves to the end.
    std::erase_if(rig.skins, [&](const Rig::Skin& old) { return old.name == skin.name; });
    rig.skins.push_back(std::move(skin));
}

void ReadRigClip(Rig& rig, const XmlElement& element)
{
    AnimationClip& clip = ReadClip(element, rig.clips);
    for (Track& track : clip.tracks)
    {
        // A track without a target moves the root, which is bone 0.
        track.bone = track.target.empty() ? 0 : RequireBone(rig, track.target, element.where);
        // The result is dropped: this only makes a missing picture fail on loading instead of when
        // the clip plays.
        if (track.channel == Channel::sprite)
            for (const Track::Key& key : track.keys)
                RequireSprite(rig, key.text, element.where);
    }
    // A skeleton poses its bones in order, and meets each one's tracks on the way. The tracks of one bone keep their
    // order, as they add up in it.
    std::ranges::stable_sort(clip.tracks, {}, &Track::bone);
}
} // namespace

Rig ReadRig(std::string name, const XmlElement& source)
{
    if (source.name != "Skeleton")
        source.Fail("expected a <Skeleton>");
    source.AllowOnly({"name", "extends", "atlas"});

    // The root must be there first, as bones at the top level are given parent 0.
    Rig rig{.bones = {{.name = "root"}}};
    if (const XmlAttribute* extends = source.Find("extends"))
    {
        const Rig* base = Rig::Find(extends->value);
        if (!base)
            extends->where.Fail(fmt::format("there is no rig '{}'", extends->value));
        rig = *base;
    }
    // After the copy, which brought the base's name along.
    rig.name = std::move(name);
    // In front, to be searched first, and before the children, whose sprites are looked up in it.
    if (source.Find("atlas"))
        rig.atlases.insert(rig.atlases.begin(), source.Get<std::string>("atlas"));

    for (const XmlElement& child : source.children)
    {
        if (child.name == "Skin")
            ReadSkin(rig, child);
        else if (child.name == "Clip")
            ReadRigClip(rig, child);
        else
            ReadBone(rig, child, 0);
    }
    // Only once all bones are known, as a bone may be written after a clip; inherited clips are
    // counted anew for the added bones too. Each count goes one slot beyond its bone, so that the
    // sums become starts. With 3 bones and tracks on bones 0, 2 and 2, the counts 0 1 0 2 become 0
    // 1 1 3: bone 1 has no tracks, and bone 2 has those from 1 up to, but not including, 3.
    for (AnimationClip& clip : rig.clips)
    {
        clip.trackStarts.assign(rig.bones.size() + 1, 0);
        for (const Track& track : clip.tracks)
            ++clip.trackStarts[track.bone + 1];
        std::partial_sum(clip.trackStarts.begin(), clip.trackStarts.end(), clip.trackStarts.begin());
    }
    return rig;
}
