#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Score;

/// A sound or a tune, named by its resource path: "Audios/Sound/Taper" is audio/Sound/Taper.xml. Cheap to copy.
class AudioClip
{
public:
    AudioClip() = default;

    /// Empty when there is no such file. A broken score throws a `ContentError`.
    static AudioClip Load(std::string_view path);
    /// The resource path of every clip.
    static std::vector<std::string> All();

    explicit operator bool() const { return score != nullptr; }
    bool operator==(const AudioClip& other) const { return path == other.path; }
    const std::string& Path() const { return path; }
    /// In seconds.
    float Length() const;
    const Score& GetScore() const { return *score; }

private:
    std::string path;
    std::shared_ptr<const Score> score;
};

bool ParseValue(std::string_view path, AudioClip& value);
