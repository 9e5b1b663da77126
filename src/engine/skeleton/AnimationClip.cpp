/*
 * Reads keyframed clips from markup and evaluates their tracks. Each attribute that is not a
 * setting becomes one track per target: its words are split into time, value and ease, missing
 * times are filled in, and the result replaces any earlier track of the same target and channel.
 * Playback then asks each track to add its share to a `Motion`, so several tracks can act on one
 * target. Malformed markup fails while reading, and `Apply` relies on the order and the non-empty
 * key lists that reading ensures.
 */
#include "engine/skeleton/AnimationClip.h"

#include "engine/markup/Xml.h"

namespace
{
constexpr float untimed = -1;

/// Takes "0.25:" off the front of a key.
float TakeTime(std::string_view& word, const XmlAttribute& attribute)
{
    const std::size_t colon = word.find(':');
    float at = untimed;
    // A prefix that is no number leaves the word whole, so a value may itself contain a colon.
    // "0.25:8" returns 0.25 and leaves "8".
    if (colon == word.npos || !ParseValue(word.substr(0, colon), at))
        return untimed;
    // Written as a negation so that a NaN is refused too.
    if (!(at >= 0 && at <= 1))
        attribute.where.Fail(fmt::format("the times of '{}' are fractions of the clip, from 0 to 1", attribute.name));
    word.remove_prefix(colon + 1);
    return at;
}

bool ReadValue(std::string_view word, Channel channel, Track::Key& key)
{
    if (channel == Channel::color)
        return ParseValue(word, key.color);
    if (channel != Channel::sprite && channel != Channel::variant)
        return ParseValue(word, key.number);
    // Blank words are skipped by `ReadKeys`, so a dash stands for the empty text.
    key.text = word == "-" ? "" : word;
    return true;
}

/// Keys without a time share the gap between their timed neighbours. Steps each get a turn, the last one included.
void SpreadTimes(std::vector<Track::Key>& keys, bool stepped)
{
    if (keys.front().at == untimed)
        keys.front().at = 0;
    if (keys.back().at == untimed && !stepped)
        keys.back().at = 1;
    // For three untimed keys, blending gives 0, 0.5 and 1. Stepped keys leave the last one open,
    // which gives 0, 1/3 and 2/3, so that the last also shows for a third of the clip. Each pass
    // uses the time just given to the key before it.
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        std::size_t next = i;
        while (next < keys.size() && keys[next].at == untimed)
            ++next;
        const float until = next < keys.size() ? keys[next].at : 1;
        keys[i].at = next == i ? until : Lerp(keys[i - 1].at, until, 1.0f / static_cast<float>(next - i + 1));
    }
}

std::vector<Track::Key> ReadKeys(const XmlAttribute& attribute, Channel channel, Ease ease)
{
    std::vector<Track::Key> keys;
    for (std::string_view word : Split(attribute.value, ' '))
    {
        if (word.empty())
            continue;
        Track::Key& key = keys.emplace_back();
        key.at = TakeTime(word, attribute);
        key.ease = ease;
        // An ease after the tilde applies to this key alone; without a tilde, `substr` takes the
        // whole word.
        const std::size_t tilde = word.find('~');
        if (tilde != word.npos && !ParseValue(word.substr(tilde + 1), key.ease))
            attribute.FailUnreadable();
        if (!ReadValue(word.substr(0, tilde), channel, key))
            attribute.FailUnreadable();
    }
    if (!keys.empty())
        SpreadTimes(keys, IsStepped(channel));
    // Equal times are allowed and make a jump.
    if (!std::ranges::is_sorted(keys, {}, &Track::Key::at))
        attribute.where.Fail(fmt::format("the keys of '{}' go back in time", attribute.name));
    return keys;
}

/// Whether the keys give the same at every moment: a blend of two equal numbers is that number, but for a zero with
/// its sign, which a blend may turn.
bool Steady(const std::vector<Track::Key>& keys)
{
    const auto same = [](float a, float b) { return a == b && !(a == 0 && std::signbit(a)); };
    const Track::Key& first = keys.front();
    // The first key is compared with itself as well, which is how a negative zero there makes the
    // track unsteady.
    return std::ranges::all_of(keys, [&](const Track::Key& key) {
        return same(key.number, first.number) && same(key.color.r, first.color.r) && same(key.color.g, first.color.g) &&
               same(key.color.b, first.color.b) && same(key.color.a, first.color.a) && key.text == first.text;
    });
}

std::vector<AnimationClip::Cue> ReadCues(const XmlAttribute& attribute)
{
    std::vector<AnimationClip::Cue> cues;
    for (std::string_view word : Words(attribute.value))
    {
        const float at = TakeTime(word, attribute);
        if (at == untimed)
            attribute.FailUnreadable();
        cues.push_back({at, std::string(word)});
    }
    // Cues at the same moment keep the order in which they were written.
    std::ranges::stable_sort(cues, {}, &AnimationClip::Cue::at);
    return cues;
}
} // namespace

void Track::Apply(float progress, Motion& motion) const
{
    // The first key after this moment. A track holds a handful of keys, which a walk from the first finds sooner
    // than halving does.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return progress < key.at; });
    // Before the first key and after the last, both ends are the same key and its value holds.
    // Otherwise `from.at <= progress < to.at`, so the division below never meets a zero gap, even
    // where two keys share a time. With numbers 0, 8, 0 at 0, 0.5, 1 and the default ease,
    // progress 0.25 gives t = 0.5 and the number 4.
    const Key& from = next == keys.begin() ? *next : next[-1];
    const Key& to = next == keys.end() ? from : *next;
    const float t = &from == &to ? 0 : ApplyEase(to.ease, (progress - from.at) / (to.at - from.at));
    const float number = Lerp(from.number, to.number, t);
    switch (channel)
    {
    case Channel::x:
        motion.offset.x += number;
        break;
    case Channel::y:
        motion.offset.y += number;
        break;
    case Channel::rot:
        motion.rotation += number;
        break;
    case Channel::scale:
        motion.scale = motion.scale * number;
        break;
    case Channel::sx:
        motion.scale.x *= number;
        break;
    case Channel::sy:
        motion.scale.y *= number;
        break;
    case Channel::alpha:
        motion.tint.a *= Clamp01(number);
        break;
    case Channel::color:
        // The blend is clamped, so an ease that leaves the range 0 to 1 cannot push the colour
        // past its two keys.
        motion.tint = motion.tint * Lerp(from.color, to.color, Clamp01(t));
        break;
    case Channel::z:
        motion.z += from.number;
        break;
    case Channel::sprite:
        // The pointer leads into this track's key, so the motion must not outlive the track or a
        // change to its keys.
        motion.sprite = &from.text;
        break;
    case Channel::variant:
        motion.variant = &from.text;
        break;
    }
}

void AnimationClip::Read(const XmlElement& element, const std::vector<AnimationClip>& known)
{
    if (const XmlAttribute* from = element.Find("from"))
    {
        const AnimationClip* model = FindClip(known, from->value);
        if (!model)
            from->where.Fail(fmt::format("no clip '{}' comes before this one", from->value));
        *this = *model;
    }
    name = element.Require<std::string>("name");
    length = element.Get("length", length);
    // The ease is read before the loop because `ReadTrack` stores it in its keys, whatever the
    // order of attributes. Inherited tracks keep the eases already stored in theirs.
    ease = element.Get("ease", ease);
    if (!(length > 0))
        element.Fail("a clip's length must be above 0");

    for (const XmlAttribute& attribute : element.attributes)
    {
        const std::string& key = attribute.name;
        if (key == "events")
            cues = ReadCues(attribute);
        else if (key != "name" && key != "from" && key != "length" && key != "ease")
            ReadTrack(attribute);
    }
}

void AnimationClip::ReadTrack(const XmlAttribute& attribute)
{
    const std::string_view path = attribute.name;
    const std::size_t dot = path.rfind('.');
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is the
    // channel. "a-b.rot" gives the targets "a" and "b" a rotation track each, while "rot" alone
    // gets the empty target.
    const std::optional<Channel> channel = ParseEnum<Channel>(path.substr(dot + 1));
    if (!channel)
        attribute.where.Fail(fmt::format("'{}' names no channel", path));

    const std::vector<Track::Key> keys = ReadKeys(attribute, *channel, ease);
    for (std::string_view target : dot == path.npos ? std::vector{std::string_view()} : Split(path.substr(0, dot), '-'))
    {
        // Erasing comes first and happens even when there are no keys, so an empty attribute
        // removes an inherited track.
        std::erase_if(tracks, [&](const Track& old) { return old.target == target && old.channel == *channel; });
        if (!keys.empty())
            tracks.push_back({std::string(target), *channel, keys, 0, Steady(keys)});
    }
}

AnimationClip& ReadClip(const XmlElement& element, std::vector<AnimationClip>& clips)
{
    const auto old = std::ranges::find(clips, element.Require<std::string>("name"), &AnimationClip::name);
    // The reference returned is good only until the list grows again.
    AnimationClip& clip = old == clips.end() ? clips.emplace_back() : *old;
    clip.Read(element, clips);
    return clip;
}

const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name)
{
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}
