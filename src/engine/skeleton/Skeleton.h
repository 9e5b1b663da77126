#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/skeleton/AnimationClip.h"
#include "engine/skeleton/ClipPlayer.h"

#include <cstdint>
#include <span>

struct Rig;

/// An animated cut-out figure, on the floor or on a screen: `<Skeleton rig="Chest" skin="Blue" clip="Idle"/>`.
/// It is ready as soon as it is built, even while inactive. Its pose is worked out only when somebody looks, and only
/// as far as they look.
class Skeleton : public Graphic, public ClipPlayer
{
public:
    Skeleton();
    ~Skeleton() override;

    const Rig* GetRig() const { return rig; }
    /// Starts afresh, with no skin and no clip.
    void SetRig(const Rig* value);

    bool HasSkin(std::string_view name) const;
    /// Takes off all that it wears and puts the skin on. A missing skin is logged and skipped.
    void SetSkin(std::string_view name);
    /// The same with several skins, each over those before it.
    void SetSkins(const std::vector<std::string>& names);
    const std::vector<std::string>& Skins() const { return skins; }
    /// Hangs any picture from a bone, until the next change of skin.
    void SetSprite(std::string_view bone, Sprite sprite);
    /// What the bone shows at this moment of the clip.
    Sprite ShownSprite(std::string_view bone) const;

    /// From the bone's art pixels to the world.
    Transform BoneTransform(std::string_view bone) const;
    /// The same by the bone's place in the rig (`Rig::BoneIndex`), for one who asks for the same bone often.
    Transform BoneTransform(int bone) const;
    Vec2 BonePosition(std::string_view bone) const { return BoneTransform(bone).origin; }
    /// Holds the bone at a point of the world, whatever the clip says. It keeps that place in the skeleton's own
    /// space, so set it again when either moves.
    void SetBonePosition(std::string_view bone, Vec2 position);

    /// One picture of the pose, in art pixels.
    struct Piece
    {
        int bone;
        float z;
        Sprite sprite;
        Transform place;
        Color tint;
    };
    /// From the back to the front.
    const std::vector<Piece>& Pieces() const;

    Rect Bounds(float pixelSize) const override;
    void Draw(Painter& painter) override;
    void Bind(Binder& binder) override;

protected:
    /// The clip that the markup names starts again, unless the game has chosen another.
    void OnEnable() override;
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnUpdate() override { Advance(); }

    const AnimationClip* LookUp(std::string_view name) const override;
    void OnClipMoved() override { ++moves; }

private:
    struct Part;

    Part* FindPart(std::string_view bone) const;
    Transform ArtToWorld() const;
    /// Lays the bone's tracks of the clip on its part, as they stand at this moment, and places the part from its
    /// parent, which is placed already.
    void Place(int bone, std::span<const Track> tracks) const;
    /// Only the parts from the root to this one, where the whole pose is not wanted: a look at one bone in a frame
    /// that is not drawn. They come out as the whole pose has them.
    const Part& PlaceAlone(int bone) const;
    /// Every part that may show a picture or carries one that may, with what it shows and the bounds.
    void Pose() const;
    /// Calls `use(bone, part, tint)` for each picture of the pose, from the back to the front.
    template <class Use>
    void EachPiece(Use use) const;
    /// Marks the parts that the pose places, for the skins worn and the clip in hand.
    void FindDrawn() const;

    const Rig* rig = nullptr;
    std::vector<std::string> skins;
    mutable std::vector<Part> parts;
    /// Counts the changes of clip, time, skin, picture and pin: each one asks for a new pose.
    std::uint64_t moves = 1;
    /// The count that the bounds and what the parts show belong to.
    mutable std::uint64_t posedAt = 0;
    /// Counts the changes of skin and picture, which may change which parts are drawn.
    std::uint64_t dressings = 1;
    /// The count and the clip that the parts' `drawn` belong to.
    mutable std::uint64_t drawnAt = 0;
    mutable const AnimationClip* drawnFor = nullptr;
    /// The bones that `PlaceAlone` works on, kept to spare an allocation.
    mutable std::vector<int> chain;
    /// What the pose comes to, made when somebody asks: drawing reads the parts themselves.
    mutable std::vector<Piece> pieces;
    /// The count that `pieces` belong to.
    mutable std::uint64_t piecesAt = 0;
    /// The bones that the pose places (those marked `drawn`), in their order: those that the clip moves, and those
    /// that stand still while it plays, which are placed once.
    mutable std::vector<int> posed;
    mutable std::vector<int> still;
    /// Whether the still bones stand where they were placed: a change of clip, dressing or pin places them again.
    mutable bool stillPlaced = false;
    /// What the still bones' pictures cover, in art pixels, round the origin.
    mutable Rect stillCovered;
    /// All of them from the back to the front, as the last pose had them; a clip seldom changes that.
    mutable std::vector<int> depthOrder;
    /// Whether a part has changed its depth since `depthOrder` was last put in order.
    mutable bool resort = true;
    /// The bones whose picture is stretched to another, which the pose places after all others.
    std::vector<int> stretched;
    /// In art pixels, round the origin.
    mutable Rect covered;
};

/// Keeps its node on a bone of a skeleton above it, so that a label or a picture can ride along.
class BoneFollower : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override { OnUpdate(); }
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override;

private:
    std::string bone;
};
