/*
 * Plays sounds set up in markup through AudioManager, on demand or when a component is enabled.
 * AnimPlaySound looks up a fired skeleton event in its table and hands the matching sound to its
 * PlaySound, which takes it over as its own. Names are checked while the markup is read, so a
 * misspelt one shows up there and not at the first play.
 */
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"

void PlaySound::OnEnable()
{
    if (enable)
        Play();
}

void PlaySound::Play()
{
    if (!AudioManager::S() || DataManager::Save->General()->Sound == 0)
        return;
    // The clip is looked up once and kept; a clip that is already there wins over the name.
    if (!sound.Clip && !sound.NameClip.empty())
        sound.Clip = ResourceManager::S()->LoadSound(sound.NameClip, sound.Save);
    AudioManager::S()->PlayOneShoot(sound.Clip, sound.Music);
}

void PlaySound::Play(const SoundData& other)
{
    // The copy replaces the component's own sound, so a later Play without arguments repeats this
    // one. The clip is stored in the copy, so the caller's entry stays as it was.
    sound = other;
    Play();
}

namespace
{
bool SoundExists(std::string_view name)
{
    return static_cast<bool>(AudioClip::Load(ResourceManager::SoundPath(name)));
}
} // namespace

void PlaySound::Bind(Binder& binder)
{
    BIND(enable);
    binder.Field("NameClip", sound.NameClip);
    // An empty name is allowed and plays nothing.
    if (!sound.NameClip.empty() && !SoundExists(sound.NameClip))
        binder.Fail(fmt::format("there is no sound \"{}\"", sound.NameClip));
    binder.Field("Save", sound.Save);
    binder.Field("Music", sound.Music);
    // Play has two overloads, and the cast picks the one without arguments.
    binder.Action("PlaySound", this, static_cast<void (PlaySound::*)()>(&PlaySound::Play));
}

bool ParseValue(std::string_view text, AnimSoundData& value)
{
    const std::vector<std::string_view> parts = Words(text);
    if (parts.size() != 3)
        return false;
    // "open,land,Btn_Click" plays Btn_Click when the animation open fires land. Save and Music
    // keep their defaults, so the music is not hushed.
    value.Anim = parts[0];
    value.Event = parts[1];
    value.Sound.NameClip = parts[2];
    return SoundExists(value.Sound.NameClip);
}

void AnimPlaySound::OnWake()
{
    skeleton->EventFired.AddListener({this, &AnimPlaySound::OnEvent});
}

void AnimPlaySound::OnEvent(const std::string& animation, const std::string& event)
{
    // The first matching entry wins, and an event without an entry stays silent.
    for (const AnimSoundData& entry : animSound)
        if (entry.Anim == animation && entry.Event == event)
            return play->Play(entry.Sound);
}

void AnimPlaySound::Bind(Binder& binder)
{
    BIND_REQUIRED(animSound);
    BIND(skeleton);
    BIND(play);
}

REGISTER_COMPONENT(PlaySound);
REGISTER_COMPONENT(AnimPlaySound);
