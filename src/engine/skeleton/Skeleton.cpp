#include "engine/skeleton/Skeleton.h"

#include "engine/draw/Painter.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Rig.h"
#include "platform/Log.h"

#include <numeric>

/// One bone of one skeleton: what it wears, and where the clip has it.
struct Skeleton::Part
{
    Sprite worn;
    Color color;
    /// In the skeleton's art pixels.
    std::optional<Vec2> pin;

    Motion motion;
    Transform place;
    float z = 0;
    /// What the clip's colour and alpha keys, its own and its ancestors', come to.
    Color fade;
    Sprite shown;
    /// The count of the skeleton's `moves` that `place`, `fade` and `z` were worked out for.
    std::uint64_t placedAt = 0;
    /// On the way from the root to a bone that is being placed on its own.
    bool waiting = false;

    /// Where the clip's motion takes this part, from where its parent is (none for the root).
    void Place(const Rig::Bone& bone, const Part* parent)
    {
        place =
            Transform::From(bone.position + motion.offset, bone.rotation + motion.rotation, bone.scale * motion.scale);
        fade = motion.tint;
        z = bone.z + motion.z;
        if (parent)
        {
            place = parent->place * place;
            fade = parent->fade * fade;
            z += parent->z;
        }
        place.origin = pin.value_or(place.origin);
    }

    /// Looks the picture up only when the choice has changed.
    void Show(const Rig& rig, const std::string* figureVariant)
    {
        const Choice wanted{worn, motion.sprite, motion.variant, figureVariant};
        if (wanted == std::exchange(choice, wanted))
            return;
        shown = !motion.sprite ? worn : motion.sprite->empty() ? Sprite() : rig.FindSprite(*motion.sprite);
        for (const std::string* variant : {figureVariant, motion.variant})
            if (shown && variant && !variant->empty())
                if (const Sprite other = Sprite::Find(shown.Path() + '_' + *variant))
                    shown = other;
    }

    /// Lays the picture's length from the joint to a point, and keeps its thickness.
    void StretchTo(Vec2 goal)
    {
        const Vec2 way = goal - place.origin;
        place.xAxis = way / std::max(shown ? shown.Bounds().max.x : 1, 1.0f);
        place.yAxis = Vec2{-way.y, way.x}.Normalized() * place.yAxis.Length();
    }

    using Choice = std::tuple<Sprite, const std::string*, const std::string*, const std::string*>;
    Choice choice;
};

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::SetRig(const Rig* value)
{
    Stop();
    rig = value;
    parts.assign(rig ? rig->bones.size() : 0, {});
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
}

Rect Skeleton::Bounds(float pixelSize) const
{
    Pose();
    return {covered.min * pixelSize, covered.max * pixelSize};
}

const std::vector<Skeleton::Piece>& Skeleton::Pieces() const
{
    Pose();
    return pieces;
}

void Skeleton::Draw(Painter& painter)
{
    const Transform toNode = Transform::From({}, 0, {painter.PixelSize(), painter.PixelSize()});
    for (const Piece& piece : Pieces())
        painter.DrawSprite(piece.sprite, toNode * piece.place, piece.tint);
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

void Skeleton::Move() const
{
    for (Part& part : parts)
        if (part.waiting)
            part.motion = {};
    if (const AnimationClip* clip = CurrentClip())
        for (const Track& track : clip->tracks)
            if (Part& part = parts[track.bone]; part.waiting)
                track.Apply(Progress(), part.motion);
}

void Skeleton::PlaceWaiting(int bone) const
{
    Part& part = parts[bone];
    const int parent = rig->bones[bone].parent;
    part.Place(rig->bones[bone], parent == Rig::none ? nullptr : &parts[parent]);
    part.placedAt = moves;
    part.waiting = false;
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
    for (const int i : chain)
        parts[i].waiting = true;
    Move();
    for (auto i = chain.rbegin(); i != chain.rend(); ++i)
        PlaceWaiting(*i);
    return wanted;
}

void Skeleton::Pose() const
{
    if (std::exchange(posedAt, moves) == moves)
        return;
    for (Part& part : parts)
        part.waiting = true;
    Move();
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        PlaceWaiting(static_cast<int>(i));
        parts[i].Show(*rig, parts[0].motion.variant);
    }

    for (std::size_t i = 0; i < parts.size(); ++i)
        if (const int goal = rig->bones[i].reach; goal != Rig::none)
            parts[i].StretchTo(parts[goal].place.origin);

    covered = {};
    for (const Part& part : parts)
        if (part.shown)
        {
            const Rect one = part.place * part.shown.Bounds();
            covered.min = {std::min(covered.min.x, one.min.x), std::min(covered.min.y, one.min.y)};
            covered.max = {std::max(covered.max.x, one.max.x), std::max(covered.max.y, one.max.y)};
        }

    const auto deeper = [&](int a, int b) { return std::pair(parts[a].z, a) < std::pair(parts[b].z, b); };
    if (depthOrder.size() != parts.size())
    {
        depthOrder.resize(parts.size());
        std::iota(depthOrder.begin(), depthOrder.end(), 0);
    }
    if (!std::ranges::is_sorted(depthOrder, deeper))
        std::ranges::sort(depthOrder, deeper);
    pieces.clear();
    for (const int i : depthOrder)
    {
        const Part& part = parts[i];
        const int lender = rig->bones[i].colorOf;
        if (part.shown && part.fade.a > 0)
            pieces.push_back(
                {i, part.z, part.shown, part.place, (lender == Rig::none ? part : parts[lender]).color * part.fade});
    }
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
