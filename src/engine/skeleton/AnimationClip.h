#pragma once

#include "engine/base/Color.h"
#include "engine/time/Tween.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct XmlAttribute;
struct XmlElement;

/// What a track changes. Named as in markup.
NAMED_ENUM(Channel, x, y, rot, scale, sx, sy, alpha, color, z, sprite, variant);

/// Whether its keys switch instead of blending.
constexpr bool IsStepped(Channel channel)
{
    return channel == Channel::z || channel == Channel::sprite || channel == Channel::variant;
}

/// How a clip displaces one bone or node from where it rests.
struct Motion
{
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color tint;
    float z = 0;
    /// Replaces the resting picture.
    const std::string* sprite = nullptr;
    /// Picks a drawing of the same picture, such as "Back" or "Blink".
    const std::string* variant = nullptr;
};

/// The keys of one channel of one target.
struct Track
{
    struct Key
    {
        /// A fraction of the clip.
        float at = 0;
        /// Of the way to this key.
        Ease ease = Ease::InOutSine;
        float number = 0;
        Color color;
        std::string text;
    };

    /// A bone's name or a node's id; empty for the whole figure.
    std::string target;
    Channel channel = Channel::x;
    std::vector<Key> keys;
    /// The target's place in its rig.
    int bone = 0;
    /// Every key gives what the first gives, so that the track holds its target in one place all through the clip.
    bool steady = false;

    void Apply(float progress, Motion& motion) const;
};

/// A keyframed animation, for a skeleton or for nodes.
struct AnimationClip
{
    struct Cue
    {
        float at = 0;
        std::string name;
    };

    std::string name;
    /// Seconds.
    float length = 1;
    Ease ease = Ease::InOutSine;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
    /// For a rig's clip, whose tracks are in the order of their bones: where the tracks of each bone begin, and
    /// after the last bone where its tracks end.
    std::vector<std::uint32_t> trackStarts;

    /// The tracks of one bone of a rig's clip.
    std::span<const Track> TracksOf(int bone) const
    {
        return std::span(tracks).subspan(trackStarts[bone], trackStarts[bone + 1] - trackStarts[bone]);
    }

    /// Lays a `<Clip>` over what this one holds. `from` may name one of `known`.
    void Read(const XmlElement& element, const std::vector<AnimationClip>& known);
    /// Adds or replaces the track that an attribute such as `head.rot="0 8 0"` describes.
    void ReadTrack(const XmlAttribute& attribute);
};

/// Reads a `<Clip>` into a list; one of the same name is amended.
AnimationClip& ReadClip(const XmlElement& element, std::vector<AnimationClip>& clips);
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name);
