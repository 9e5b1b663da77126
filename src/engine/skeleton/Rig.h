#pragma once

#include "engine/draw/Sprite.h"
#include "engine/skeleton/AnimationClip.h"

#include <optional>

/// What all skeletons of one kind share: bones, skins and clips, read from content/skeletons. It lasts as long as
/// the run. Places are in art pixels.
struct Rig
{
    static constexpr int none = -1;

    /// A joint, and the one picture that hangs from it.
    struct Bone
    {
        std::string name;
        /// Always an earlier bone.
        int parent = none;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        /// Adds to its parent's. Bones are drawn from the lowest z up, and then in their order.
        float z = 0;
        Sprite sprite;
        Color color;
        /// The bone whose colour this one wears instead of its own.
        int colorOf = none;
        /// The bone that this one's picture is stretched to: a rope, a beam.
        int reach = none;
    };

    struct Skin
    {
        struct Piece
        {
            int bone = none;
            std::optional<Sprite> sprite;
            std::optional<Color> color;
        };

        std::string name;
        std::vector<Piece> pieces;
    };

    /// None when there is no such rig. Broken markup throws a `ContentError`.
    static const Rig* Find(std::string_view name);
    /// Reads every rig and every node clip, so that anything wrong throws. Returns the names of the rigs.
    static std::vector<std::string> LoadAll();

    int BoneIndex(std::string_view bone) const;
    const Skin* FindSkin(std::string_view skin) const;
    /// By "Atlas/name", or by its name alone in the rig's atlases.
    Sprite FindSprite(std::string_view sprite) const;

    std::string name;
    /// The latest first.
    std::vector<std::string> atlases;
    /// The first is "root", which carries all others.
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    /// Each with its tracks in the order of their bones.
    std::vector<AnimationClip> clips;
};

/// The clips for nodes, from every file in skeletons/clips.
const std::vector<AnimationClip>& NodeClips();
