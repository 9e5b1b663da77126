#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>

/// Plays a clip of its own and any number of one-shots over it. Disabling it stops them all; enabling it starts its
/// clip afresh. It keeps the same state whether or not anything can be heard.
class AudioChannel : public Component
{
public:
    AudioClip clip;
    bool loop = false;

    /// Starts `clip` from its beginning.
    void Play();
    /// Skipped while the clip's score says it has been started often enough of late. It starts one of the score's
    /// takes, and as late as the score lets it.
    void PlayOneShot(const AudioClip& sound);
    void Stop();
    /// Whether `clip` is running.
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Raised for every clip that starts, one-shots included.
    Event<const AudioClip&> played;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    Phase UpdatePhase() const override { return Phase::Update; }
    void OnUpdate() override;

private:
    struct LateStart
    {
        double time = 0;
        AudioClip sound;
        int take = 0;
    };

    bool Crowded(const AudioClip& sound);
    void Start(const AudioClip& sound, int take);

    float volume = 1;
    /// In real time.
    double clipEnd = 0;
    /// Until when each recent one-shot of a clip counts against its limit, in real time.
    std::map<std::string, std::vector<double>> recentStarts;
    /// One-shots waiting for their moment, in real time.
    std::vector<LateStart> lateStarts;
};
