/*
 * Builds resource paths from folder and name, loads what they point to and logs what is missing.
 * Templates pass through `LoadObject`; sounds and music share the static `Load`, each with its own
 * map, so `ClearSound` leaves the music cached.
 */
#include "core/resources/ResourceManager.h"

#include "platform/Log.h"

namespace
{
void ReportMissing(std::string_view path)
{
    Log::Error("Resource Null: {}", path);
}
} // namespace

Sprite LoadSprite(std::string_view atlas, std::string_view name)
{
    const Sprite sprite = Sprite::Find(atlas, name);
    if (!sprite)
        ReportMissing(fmt::format("{}/{}", atlas, name));
    return sprite;
}

AudioClip ResourceManager::LoadSound(std::string_view name, bool save)
{
    return Load(SoundPath(name), dicSound, save);
}

std::string ResourceManager::SoundPath(std::string_view name)
{
    return fmt::format("Audios/Sound/{}", name);
}

AudioClip ResourceManager::LoadMusic(std::string_view name, bool save)
{
    return Load(fmt::format("Audios/Music/{}", name), dicMusic, save);
}

NodeTemplate ResourceManager::LoadObject(std::string_view path) const
{
    const NodeTemplate source = NodeTemplate::Load(path);
    if (!source)
        ReportMissing(path);
    return source;
}

NodeTemplate ResourceManager::Load(std::string_view folder, std::string_view name) const
{
    // Joined as they stand: the folder must bring its own closing slash.
    return LoadObject(fmt::format("{}{}", folder, name));
}

AudioClip ResourceManager::Load(const std::string& path, Clips& cache, bool save)
{
    if (!save)
        return AudioClip::Load(path);
    // A failed load leaves an empty entry, so the next call tries again and logs again.
    AudioClip& clip = cache[path];
    if (!clip)
        clip = AudioClip::Load(path);
    if (!clip)
        ReportMissing(path);
    return clip;
}
