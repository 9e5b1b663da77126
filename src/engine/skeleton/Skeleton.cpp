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
    posed = false;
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
    posed = false;
}

Sprite Skeleton::ShownSprite(std::string_view bone) const
{
    Pose();
    const Part* part = FindPart(bone);
    return part ? part->shown : Sprite();
}

Transform Skeleton::BoneTransform(std::string_view bone) const
{
    Pose();
    const Part* part = FindPart(bone);
    return part ? ArtToWorld() * part->place : ArtToWorld();
}

void Skeleton::SetBonePosition(std::string_view bone, Vec2 position)
{
    if (Part* part = FindPart(bone))
        part->pin = ArtToWorld().Inverse() * position;
    posed = false;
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

void Skeleton::Pose() const
{
    if (std::exchange(posed, true))
        return;
    for (Part& part : parts)
        part.motion = {};
    if (const AnimationClip* clip = CurrentClip())
        for (const Track& track : clip->tracks)
            track.Apply(Progress(), parts[track.bone].motion);

    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const Rig::Bone& bone = rig->bones[i];
        Part& part = parts[i];
        const Motion& motion = part.motion;
        part.place =
            Transform::From(bone.position + motion.offset, bone.rotation + motion.rotation, bone.scale * motion.scale);
        part.fade = motion.tint;
        part.z = bone.z + motion.z;
        if (bone.parent != Rig::none)
        {
            part.place = parts[bone.parent].place * part.place;
            part.fade = parts[bone.parent].fade * part.fade;
            part.z += parts[bone.parent].z;
        }
        part.place.origin = part.pin.value_or(part.place.origin);
        part.Show(*rig, parts[0].motion.variant);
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
    node->rotation = std::atan2(inParent.xAxis.y, inParent.xAxis.x) / radiansPerDegree;
    node->scale = Vec2{inParent.xAxis.Length(), inParent.yAxis.Length()} / skeleton->PixelSize();
}
