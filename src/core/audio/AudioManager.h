#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class AudioChannel;

/// The level's music channel and sound channel, and the player's switches for both.
class AudioManager : public Component, public SceneInstance<AudioManager>
{
public:
    Ref<AudioChannel> MusicSource;
    Ref<AudioChannel> SoundSource;

    /// The short way to a sound effect: `AudioManager::Play("Chest_Open")`. Silent where there is no manager.
    static void Play(std::string_view name);

    /// Saves the volume; 0 also switches the channel off.
    void SetMusic(float value);
    void SetSound(float value);
    void MuteMusic(bool isMute);
    void MuteSound(bool isMute);
    void UnMuteMusic() { MuteMusic(false); }
    void UnMuteSound() { MuteSound(false); }

    /// Without `isMusic` the sound plays twice as strong, and the music keeps quiet for it.
    void PlayOneShoot(std::string_view name, bool save = true, bool isMusic = true);
    void PlayOneShoot(const AudioClip& clip, bool isMusic = true);
    void PlayLoop(std::string_view name, bool save = false);
    void PlayLoop(const AudioClip& clip);

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    Routine HushMusic(float seconds);
};
