#include "engine/skeleton/Skeleton.h"

#include "engine/draw/Painter.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Rig.h"
#include "platform/Log.h"

/// One bone of one skeleton: what it wears, and where the clip has it. What drawing reads comes first, together, then
/// what the pose reads, and last what it seldom needs: a crowd's parts outgrow the caches.
struct Skeleton::Part
{
    struct Choice
    {
        Sprite worn;
        const std::string* sprite = nullptr;
        const std::string* variant = nullptr;
        const std::string* figureVariant = nullptr;
    };

    Transform place;
    /// What the clip's colour and alpha keys, its own and its ancestors', come to.
    Color fade;
    Sprite shown;
    /// Those of `shown`, kept with it, as the pose asks for them every time.
    Rect shownBounds;
    Color color;
    /// The bone's `colorOf`, at hand.
    int colorOf = Rig::none;
    float z = 0;
    Vec2 shownCentre;
    Vec2 shownSize;
    /// The count of the skeleton's `moves` that `place`, `fade` and `z` were worked out for.
    std::uint64_t placedAt = 0;
    /// The turn that `heading` belongs to. Most turned bones hold their angle from one frame to the next.
    float turnedBy = 0;
    Vec2 heading{1, 0};
    Sprite worn;
    /// The picture that the clip hangs on it, and the drawing of it that the clip picks, as the clip last placed it.
    const std::string* sprite = nullptr;
    const std::string* variant = nullptr;
    /// What `shown` was looked up for.
    Choice choice;

    /// In the skeleton's art pixels.
    std::optional<Vec2> pin;
    /// `Local` without motion, which is where most bones stay from one frame to the next.
    Transform rest;
    /// Whether it, or a part it carries, may show a picture, or a picture is stretched from or to it. The pose
    /// leaves out the others, whose place nobody draws, and a look at one of their bones places it on its own.
    bool drawn = false;

    /// Its place in its parent's space, as the clip's motion has it.
    Transform Local(const Rig::Bone& bone, const Motion& motion)
    {
        const Vec2 position = bone.position + motion.offset;
        const float degrees = bone.rotation + motion.rotation;
        const Vec2 scale = bone.scale * motion.scale;
        if (degrees != 0 && degrees != turnedBy)
            heading = Heading(turnedBy = degrees);
        return degrees == 0 ? Transform::From(position, 0, scale) : Transform::Turned(position, heading, scale);
    }

    /// Where the clip's motion takes this part, from where its parent is (none for the root); `still` when no track
    /// of the clip moves it. True when that changes its depth.
    [[gnu::always_inline]] bool Place(const Rig::Bone& bone, const Part* parent, const Motion& motion, bool still)
    {
        const float before = z;
        place = still ? rest : Local(bone, motion);
        fade = motion.tint;
        z = bone.z + motion.z;
        sprite = motion.sprite;
        variant = motion.variant;
        if (parent)
        {
            place = parent->place * place;
            fade = parent->fade * fade;
            z += parent->z;
        }
        place.origin = pin.value_or(place.origin);
        return !(z == before);
    }

    /// Looks the picture up only when the choice has changed.
    void Show(const Rig& rig, const std::string* figureVariant)
    {
        if (worn != choice.worn || sprite != choice.sprite || variant != choice.variant ||
            figureVariant != choice.figureVariant)
            Choose(rig, {worn, sprite, variant, figureVariant});
    }

    /// The looking up, apart, as the choice seldom changes.
    void Choose(const Rig& rig, const Choice& wanted)
    {
        choice = wanted;
        const auto& [wornNow, sprite, variant, figureVariant] = wanted;
        shown = !sprite ? wornNow : sprite->empty() ? Sprite() : rig.FindSprite(*sprite);
        for (const std::string* each : {figureVariant, variant})
            if (shown && each && !each->empty())
                if (const Sprite other = Sprite::Find(shown.Path() + '_' + *each))
                    shown = other;
        shownBounds = shown.Bounds();
        shownCentre = shownBounds.Centre();
        shownSize = shownBounds.Size();
    }

    /// Lays the picture's length from the joint to a point, and keeps its thickness.
    void StretchTo(Vec2 goal)
    {
        const Vec2 way = goal - place.origin;
        place.xAxis = way / std::max(shown ? shownBounds.max.x : 1, 1.0f);
        place.yAxis = Vec2{-way.y, way.x}.Normalized() * place.yAxis.Length();
    }
};

namespace
{
std::span<const Track> TracksOf(const AnimationClip* clip, int bone)
{
    return clip ? clip->TracksOf(bone) : std::span<const Track>();
}

/// Whether the clip moves the bone from one moment to the next: a bone whose tracks all hold steady stays put.
bool Moves(const AnimationClip* clip, int bone)
{
    return !std::ranges::all_of(TracksOf(clip, bone), &Track::steady);
}
} // namespace

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::SetRig(const Rig* value)
{
    Stop();
    rig = value;
    parts.assign(rig ? rig->bones.size() : 0, {});
    stretched.clear();
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        parts[i].rest = parts[i].Local(rig->bones[i], {});
        parts[i].colorOf = rig->bones[i].colorOf;
        if (rig->bones[i].reach != Rig::none)
            stretched.push_back(static_cast<int>(i));
    }
    resort = true;
    SetSkins({});
}

bool Skeleton::HasSkin(std::string_view name) const
{
    return rig && rig->FindSkin(name);
}

void Skeleton::SetSkin(std::string_view name)
{
    SetSkins({std::string(name)});
}

void Skeleton::SetSkins(const std::vector<std::string>& names)
{
    skins = names;
    ++moves;
    ++dressings;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        parts[i].worn = rig->bones[i].sprite;
        parts[i].color = rig->bones[i].color;
    }
    for (const std::string& name : skins)
    {
        if (!HasSkin(name))
        {
            Log::Error("{} has no skin '{}'", GetNode()->Path(), name);
            continue;
        }
        for (const auto& [bone, sprite, tint] : rig->FindSkin(name)->pieces)
        {
            parts[bone].worn = sprite.value_or(parts[bone].worn);
            parts[bone].color = tint.value_or(parts[bone].color);
        }
    }
}

void Skeleton::SetSprite(std::string_view bone, Sprite sprite)
{
    if (Part* part = FindPart(bone))
        part->worn = sprite;
    ++moves;
    ++dressings;
}

Sprite Skeleton::ShownSprite(std::string_view bone) const
{
    Pose();
    const Part* part = FindPart(bone);
    return part ? part->shown : Sprite();
}

Transform Skeleton::BoneTransform(std::string_view bone) const
{
    const Part* part = FindPart(bone);
    return part ? BoneTransform(static_cast<int>(part - parts.data())) : ArtToWorld();
}

Transform Skeleton::BoneTransform(int bone) const
{
    return ArtToWorld() * PlaceAlone(bone).place;
}

void Skeleton::SetBonePosition(std::string_view bone, Vec2 position)
{
    if (Part* part = FindPart(bone))
        part->pin = ArtToWorld().Inverse() * position;
    ++moves;
    stillPlaced = false;
}

Rect Skeleton::Bounds(float pixelSize) const
{
    Pose();
    return {covered.min * pixelSize, covered.max * pixelSize};
}

const std::vector<Skeleton::Piece>& Skeleton::Pieces() const
{
    Pose();
    if (std::exchange(piecesAt, posedAt) != posedAt)
    {
        pieces.clear();
        EachPiece([&](int bone, const Part& part, Color tint) {
            pieces.push_back({bone, part.z, part.shown, part.place, tint});
        });
    }
    return pieces;
}

void Skeleton::Draw(Painter& painter)
{
    Pose();
    const float size = painter.PixelSize();
    EachPiece([&](int, const Part& part, Color tint) {
        // To the node's units, scaled term by term: a product with a map that scales would only add zeros, at the
        // cost of a third of the drawing here, and could change nothing but the sign of a zero.
        const Transform& place = part.place;
        painter.DrawSprite(part.shown, part.shownBounds, {place.xAxis * size, place.yAxis * size, place.origin * size},
                           tint);
    });
}

void Skeleton::Bind(Binder& binder)
{
    Graphic::Bind(binder);
    std::string rigName;
    std::vector<std::string> skin;
    binder.Field("rig", rigName, Binder::Need::Required);
    BIND(skin);

    SetRig(Rig::Find(rigName));
    if (!rig)
        binder.Fail(fmt::format("there is no rig '{}'", rigName));
    for (const std::string& name : skin)
        if (!HasSkin(name))
            binder.Fail(fmt::format("the rig '{}' has no skin '{}'", rigName, name));
    SetSkins(skin);
    BindPlayback(binder);
    PlayOpeningClip();
}
REGISTER_COMPONENT(Skeleton);

void Skeleton::OnEnable()
{
    ReplayOpeningClip();
}

const AnimationClip* Skeleton::LookUp(std::string_view name) const
{
    return rig ? FindClip(rig->clips, name) : nullptr;
}

Skeleton::Part* Skeleton::FindPart(std::string_view bone) const
{
    const int index = rig ? rig->BoneIndex(bone) : Rig::none;
    if (index != Rig::none)
        return &parts[index];
    Log::Error("{} has no bone '{}'", GetNode()->Path(), bone);
    return nullptr;
}

Transform Skeleton::ArtToWorld() const
{
    const float size = PixelSize();
    return GetNode()->WorldTransform() * Transform::From({}, 0, {size, size});
}

[[gnu::always_inline]] inline void Skeleton::Place(int bone, std::span<const Track> tracks) const
{
    Motion motion;
    for (const Track& track : tracks)
        track.Apply(Progress(), motion);
    Part& part = parts[bone];
    const Rig::Bone& joint = rig->bones[bone];
    if (part.Place(joint, joint.parent == Rig::none ? nullptr : &parts[joint.parent], motion, tracks.empty()))
        resort = true;
    part.placedAt = moves;
}

const Skeleton::Part& Skeleton::PlaceAlone(int bone) const
{
    Part& wanted = parts[bone];
    if (wanted.placedAt == moves)
        return wanted;
    // From the bone up to the first part that this pose has placed already. A stretched part is placed again after
    // all others, so only the whole pose knows where it ends.
    chain.clear();
    for (int i = bone; i != Rig::none && parts[i].placedAt != moves; i = rig->bones[i].parent)
    {
        if (rig->bones[i].reach != Rig::none)
        {
            Pose();
            return wanted;
        }
        chain.push_back(i);
    }
    for (auto i = chain.rbegin(); i != chain.rend(); ++i)
        Place(*i, TracksOf(CurrentClip(), *i));
    // Under a clip that the pose has yet to see, a bone that stood still may have moved.
    if (!chain.empty() && CurrentClip() != drawnFor)
        stillPlaced = false;
    return wanted;
}

void Skeleton::Pose() const
{
    if (std::exchange(posedAt, moves) == moves)
        return;
    if (drawnAt != dressings || drawnFor != CurrentClip())
        FindDrawn();
    const auto cover = [&](Rect area, const std::vector<int>& bones) {
        for (const int i : bones)
            if (const Part& part = parts[i]; part.shown)
            {
                const Rect one = part.place.Cover(part.shownCentre, part.shownSize);
                area.min = {std::min(area.min.x, one.min.x), std::min(area.min.y, one.min.y)};
                area.max = {std::max(area.max.x, one.max.x), std::max(area.max.y, one.max.y)};
            }
        return area;
    };
    const AnimationClip* clip = CurrentClip();
    // Bones come before the bones they carry, and no bone that stands still is carried by one that moves.
    if (!std::exchange(stillPlaced, true))
    {
        for (const int i : still)
        {
            Place(i, TracksOf(clip, i));
            parts[i].Show(*rig, parts[0].variant);
        }
        stillCovered = cover({}, still);
    }
    for (const int i : posed)
    {
        Place(i, TracksOf(clip, i));
        parts[i].Show(*rig, parts[0].variant);
    }

    for (const int i : stretched)
        parts[i].StretchTo(parts[rig->bones[i].reach].place.origin);

    const auto deeper = [&](int a, int b) { return std::pair(parts[a].z, a) < std::pair(parts[b].z, b); };
    // The order holds while no part changes its depth.
    if (std::exchange(resort, false) && !std::ranges::is_sorted(depthOrder, deeper))
        std::ranges::sort(depthOrder, deeper);
    covered = cover(stillCovered, posed);
}

template <class Use>
void Skeleton::EachPiece(Use use) const
{
    for (const int i : depthOrder)
        if (const Part& part = parts[i]; part.shown && part.fade.a > 0)
            use(i, part, (part.colorOf == Rig::none ? part : parts[part.colorOf]).color * part.fade);
}

void Skeleton::FindDrawn() const
{
    drawnAt = dressings;
    drawnFor = CurrentClip();
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].drawn = parts[i].worn || rig->bones[i].reach != Rig::none;
    for (const Rig::Bone& bone : rig->bones)
        if (bone.reach != Rig::none)
            parts[bone.reach].drawn = true;
    if (drawnFor)
        for (const Track& track : drawnFor->tracks)
            parts[track.bone].drawn |= track.channel == Channel::sprite;
    for (std::size_t i = parts.size(); i-- > 0;)
        if (const int parent = rig->bones[i].parent; parent != Rig::none)
            parts[parent].drawn |= parts[i].drawn;
    // A bone that no track of the clip moves, nor stretches, and that is carried by bones that stand still too, stays
    // where it is while the clip plays: where its steady tracks hold it, if it has any.
    std::vector<bool> moving(parts.size());
    posed.clear();
    still.clear();
    depthOrder.clear();
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const Rig::Bone& bone = rig->bones[i];
        moving[i] = Moves(drawnFor, static_cast<int>(i)) || bone.reach != Rig::none ||
                    (bone.parent != Rig::none && moving[bone.parent]);
        if (parts[i].drawn)
        {
            (moving[i] ? posed : still).push_back(static_cast<int>(i));
            depthOrder.push_back(static_cast<int>(i));
            continue;
        }
        // What a part left out showed before is gone: it wears nothing now, and the clip hangs nothing on it.
        parts[i].shown = {};
        parts[i].choice = {};
    }
    stillPlaced = false;
    resort = true;
}

void BoneFollower::Bind(Binder& binder)
{
    BIND_REQUIRED(bone);
}
REGISTER_COMPONENT(BoneFollower);

void BoneFollower::OnUpdate()
{
    Node* node = GetNode();
    const Skeleton* skeleton = node->Parent() ? node->Parent()->GetInParents<Skeleton>() : nullptr;
    if (!skeleton)
        return;
    const Transform inParent = node->Parent()->WorldTransform().Inverse() * skeleton->BoneTransform(bone);
    node->SetLocalPosition(inParent.origin);
    node->SetRotation(std::atan2(inParent.xAxis.y, inParent.xAxis.x) / radiansPerDegree);
    node->SetScale(Vec2{inParent.xAxis.Length(), inParent.yAxis.Length()} / skeleton->PixelSize());
}
