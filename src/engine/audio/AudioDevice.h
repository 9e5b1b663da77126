#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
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

    /// One thing that the device is asked to do.
    struct Request
    {
        enum class Kind
        {
            Play,
            Stop,
            Volume
        };

        Kind kind = Kind::Play;
        const AudioChannel* channel = nullptr;
        AudioClip clip;
        Voice voice = Voice::OneShot;
        int take = 0;
        /// The channel's, from 0 to 1.
        float volume = 1;
    };

    /// A channel's clip replaces its last one; one-shots overlap. `take` is one of the clip's takes.
    void Play(const AudioChannel& channel, const AudioClip& clip, Voice voice, int take = 0);
    void Stop(const AudioChannel& channel);
    void ApplyVolume(const AudioChannel& channel);

    /// Raised for every request, whether or not a loudspeaker is open, so that what a player hears can be rendered
    /// without one.
    Event<const Request&> requested;

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer;
};
