#pragma once

#include "engine/audio/AudioClip.h"
#include "platform/PerRun.h"

class AudioChannel;

/// The loudspeaker. Until it is opened, and on a machine without one, everything here does nothing.
class AudioDevice : public PerRun<AudioDevice>
{
public:
    enum class Voice
    {
        OneShot,
        Clip,
        LoopedClip
    };

    AudioDevice();
    ~AudioDevice();

    /// Only the game's real window calls this. The clips start rendering in the background.
    void Open();

    /// A channel's clip replaces its last one; one-shots overlap.
    void Play(const AudioChannel& channel, const AudioClip& clip, Voice voice);
    void Stop(const AudioChannel& channel);
    void ApplyVolume(const AudioChannel& channel);

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer;
};
