/*
 * Turns resource paths into clips and lists the paths of all clips there are. A score is parsed
 * once in a run and then shared by every clip of that path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Score.h"
#include "platform/Content.h"
#include "platform/PerRun.h"

namespace
{
constexpr std::string_view resourceRoot = "Audios/";
constexpr std::string_view folder = "audio/";
constexpr std::string_view extension = ".xml";

struct LoadedScores : PerRun<LoadedScores>
{
    std::map<std::string, std::shared_ptr<const Score>> byFile;
};
} // namespace

AudioClip AudioClip::Load(std::string_view path)
{
    if (!path.starts_with(resourceRoot))
        return {};
    const std::string file = fmt::format("{}{}{}", folder, path.substr(resourceRoot.size()), extension);
    // This is a reference into the map, so the assignment below fills the cache. A missing file
    // leaves a null entry, and the next call looks for the file again.
    std::shared_ptr<const Score>& score = LoadedScores::S()->byFile[file];
    if (!score && Content::Exists(file))
        score = std::make_shared<Score>(Score::Load(file));
    AudioClip clip;
    // A failed load has no path either, so it equals a default clip.
    clip.path = score ? path : "";
    clip.score = score;
    return clip;
}

std::vector<std::string> AudioClip::All()
{
    std::vector<std::string> paths;
    // Undoes the mapping in `Load`: "audio/Sound/Taper.xml" loses its first 6 and last 4
    // characters and becomes "Audios/Sound/Taper".
    for (const char* kind : {"audio/Sound", "audio/Music"})
        for (const std::string& file : Content::List(kind, extension))
            paths.push_back(std::string(resourceRoot) +
                            file.substr(folder.size(), file.size() - folder.size() - extension.size()));
    return paths;
}

float AudioClip::Length() const
{
    return score ? static_cast<float>(score->length) : 0;
}

bool ParseValue(std::string_view path, AudioClip& value)
{
    const AudioClip clip = AudioClip::Load(path);
    // On failure the caller's value stays as it was.
    if (clip)
        value = clip;
    return static_cast<bool>(clip);
}
