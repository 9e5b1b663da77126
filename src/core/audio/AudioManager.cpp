/*
 * Plays sounds and music on two channels and writes volume changes to the save. A name is turned
 * into a clip by ResourceManager and then goes to its channel. A disabled channel is tested before
 * the lookup, so muted audio is not loaded. Setting a volume of 0 disables the channel, and
 * setting another value enables it again.
 */
#include "core/audio/AudioManager.h"

#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioChannel.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"
#include "playerdata/DatasaveManager.h"

void AudioManager::Play(std::string_view name)
{
    if (S())
        S()->PlayOneShoot(name);
}

void AudioManager::OnWake()
{
    Claim(this);
    // DataManager::Init must have run by now, since it fills the Save reference.
    MusicSource->SetVolume(DataManager::Save->General()->Music);
    SoundSource->SetVolume(DataManager::Save->General()->Sound);
    AnyButton::S()->onClick.AddListener({this, [this] { PlayOneShoot("Btn_Click"); }});
}

void AudioManager::SetMusic(float value)
{
    DataManager::Save->General()->SetMusic(value);
    MusicSource->SetVolume(value);
    MuteMusic(value == 0);
    DataManager::Save->General()->Save();
}

void AudioManager::SetSound(float value)
{
    DataManager::Save->General()->SetSound(value);
    SoundSource->SetVolume(value);
    MuteSound(value == 0);
    DataManager::Save->General()->Save();
}

void AudioManager::MuteMusic(bool isMute)
{
    MusicSource->SetEnabled(!isMute);
}

void AudioManager::MuteSound(bool isMute)
{
    SoundSource->SetEnabled(!isMute);
    if (isMute)
        ResourceManager::S()->ClearSound();
}

void AudioManager::PlayOneShoot(std::string_view name, bool save, bool isMusic)
{
    if (SoundSource->IsEnabled())
        PlayOneShoot(ResourceManager::S()->LoadSound(name, save), isMusic);
}

void AudioManager::PlayOneShoot(const AudioClip& clip, bool isMusic)
{
    if (!clip || !SoundSource->IsEnabled())
        return;
    SoundSource->PlayOneShot(clip);
    if (isMusic)
        return;
    // Two copies started together add up, which gives the doubled strength.
    SoundSource->PlayOneShot(clip);
    // HushMusic ends by enabling the music, so it must not start when the player has switched
    // music off.
    if (MusicSource->IsEnabled())
        StartEngineRoutine(this, HushMusic(clip.Length()));
}

// While one hush waits the music channel is disabled, so a second strong sound starts no hush of
// its own. After a 2 second clip, the music returns at 2 seconds even if a 3 second clip began at
// 1.
Routine AudioManager::HushMusic(float seconds)
{
    MuteMusic(true);
    co_await Seconds(seconds);
    UnMuteMusic();
}

void AudioManager::PlayLoop(std::string_view name, bool save)
{
    // A request made while the channel is disabled is dropped and not remembered for later.
    if (MusicSource->IsEnabled())
        PlayLoop(ResourceManager::S()->LoadMusic(name, save));
}

void AudioManager::PlayLoop(const AudioClip& clip)
{
    if (!MusicSource->IsEnabled())
        return;
    MusicSource->clip = clip;
    MusicSource->Play();
}

void AudioManager::Bind(Binder& binder)
{
    BIND(MusicSource);
    BIND(SoundSource);
}

REGISTER_COMPONENT(AudioManager);
