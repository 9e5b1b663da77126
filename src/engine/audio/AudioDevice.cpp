/*
 * Renders the clips to samples and plays them on the tracks of SDL_mixer. `Open` creates the
 * `Mixer`, and a null `mixer` is what marks the device as silent. Each call to play, stop or
 * change the volume first raises `requested` and only then touches the tracks. Recordings are kept
 * by path and take, so a sound is rendered once and played from memory after that.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioChannel.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "platform/Log.h"

#include <future>
#include <SDL.h>
#include <SDL_mixer.h>

namespace
{
constexpr int trackCount = 24;
constexpr int bufferFrames = 1024;

int MixerVolume(const AudioChannel& channel)
{
    return static_cast<int>(channel.Volume() * MIX_MAX_VOLUME);
}

/// A clip's samples, rendered on a thread of their own.
class Recording
{
public:
    // The clip is captured by value, so the thread shares ownership of the score.
    // `std::launch::async` starts the rendering now; without it the work could be put off until
    // the first `Chunk`.
    Recording(const AudioClip& clip, int take)
        : rendering(std::async(std::launch::async, [clip, take] { return Synthesizer::Render(clip.GetScore(), take); }))
    {
    }

    Mix_Chunk* Chunk()
    {
        // The future is valid only until its first `get`. The first call therefore waits for the
        // rendering to finish, and later ones return the same chunk. The chunk points into
        // `samples`, which must stay unchanged while a track plays it.
        if (rendering.valid())
        {
            samples = rendering.get();
            chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
            chunk.alen = static_cast<Uint32>(std::span(samples).size_bytes());
        }
        return &chunk;
    }

private:
    std::future<std::vector<std::int16_t>> rendering;
    std::vector<std::int16_t> samples;
    Mix_Chunk chunk{.volume = MIX_MAX_VOLUME};
};
} // namespace

struct AudioDevice::Mixer
{
    /// Who last used one of the mixer's tracks.
    struct Track
    {
        const AudioChannel* channel = nullptr;
        Voice voice = Voice::OneShot;
    };

    ~Mixer()
    {
        // This runs before the members are destroyed, so playback has ended by the time the
        // recordings free their samples. Their futures then wait for any rendering still under
        // way.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Recording& Record(const AudioClip& clip, int take)
    {
        // `try_emplace` builds a `Recording`, and so starts a thread, only for a new key. Map
        // entries never move, which keeps the chunks in use valid.
        return recordings.try_emplace({clip.Path(), take}, clip, take).first->second;
    }

    std::map<std::pair<std::string, int>, Recording> recordings;
    std::array<Track, trackCount> tracks;
};

// Defined here because `unique_ptr` needs the complete `Mixer` to delete it.
AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void AudioDevice::Open()
{
    if (mixer)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Log::Info("Playing without sound: {}", SDL_GetError());
    if (Mix_OpenAudioDevice(Synthesizer::sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0)
    {
        Log::Info("Playing without sound: {}", SDL_GetError());
        // Undoes the start of the subsystem; `mixer` stays null.
        return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer = std::make_unique<Mixer>();
    Mix_AllocateChannels(trackCount);
    for (const std::string& path : AudioClip::All())
    {
        const AudioClip clip = AudioClip::Load(path);
        for (int take = 0; take < clip.GetScore().takes; ++take)
            mixer->Record(clip, take);
    }
}

void AudioDevice::Play(const AudioChannel& channel, const AudioClip& clip, Voice voice, int take)
{
    requested.Raise({Request::Kind::Play, &channel, clip, voice, take, channel.Volume()});
    if (!mixer)
        return;
    // A new clip halts the channel's last one but leaves its one-shots alone. This comes before
    // the search for a free track, so the track just halted can be used again.
    for (int i = 0; i < trackCount && voice != Voice::OneShot; ++i)
        if (mixer->tracks[i].channel == &channel && mixer->tracks[i].voice != Voice::OneShot)
            Mix_HaltChannel(i);
    // With every track busy, one sound more would not be missed.
    const int track = Mix_GroupAvailable(-1);
    if (track < 0)
        return;
    mixer->tracks[track] = {&channel, voice};
    // A track keeps the volume of its last user, so it is set before each start. A channel at 0.5
    // gets 64 of 128.
    Mix_Volume(track, MixerVolume(channel));
    Mix_PlayChannel(track, mixer->Record(clip, take).Chunk(), voice == Voice::LoopedClip ? -1 : 0);
}

void AudioDevice::Stop(const AudioChannel& channel)
{
    requested.Raise({.kind = Request::Kind::Stop, .channel = &channel});
    // The entry of a track outlives its sound. Halting a track that has finished does nothing, and
    // a track taken over by another channel carries that channel's entry.
    for (int i = 0; mixer && i < trackCount; ++i)
        if (mixer->tracks[i].channel == &channel)
            Mix_HaltChannel(i);
}

void AudioDevice::ApplyVolume(const AudioChannel& channel)
{
    requested.Raise({.kind = Request::Kind::Volume, .channel = &channel, .volume = channel.Volume()});
    for (int i = 0; mixer && i < trackCount; ++i)
        if (mixer->tracks[i].channel == &channel)
            Mix_Volume(i, MixerVolume(channel));
}
