#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Skeleton;

/// One sound as a component is set up with it.
struct SoundData
{
    std::string NameClip = "Btn_Click";
    bool Save = true;
    bool Music = true;
    /// Filled at the first play.
    AudioClip Clip;
};

/// Plays its sound when told to, or whenever it is enabled.
class PlaySound : public Component
{
public:
    void Play();
    void Play(const SoundData& other);
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;

private:
    bool enable = false;
    SoundData sound;
};

/// The sound for one event of one animation; "animation,event,sound" in markup.
struct AnimSoundData
{
    std::string Anim;
    std::string Event;
    SoundData Sound;
};

bool ParseValue(std::string_view text, AnimSoundData& value);

/// Plays sounds on the events of a skeleton's animations, through the `PlaySound` of its own node.
class AnimPlaySound : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnEvent(const std::string& animation, const std::string& event);

    std::vector<AnimSoundData> animSound;
    Ref<Skeleton> skeleton;
    Ref<PlaySound> play;
};
