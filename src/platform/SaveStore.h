#pragma once

#include "platform/Json.h"
#include "platform/PerRun.h"

#include <set>

/// Keeps one JSON file per key in the data folder's Save/. A folder in memory has nothing to hide and is not encoded,
/// which keeps simulated play fast.
class SaveStore : public PerRun<SaveStore>
{
public:
    void Configure(bool encode, std::string password);

    bool Exists(std::string_view key) const;
    /// A failure is logged and leaves the previous file.
    void Write(std::string_view key, const Json& json);
    /// The file's JSON text. Throws a `JsonError` when it cannot be read or decoded.
    std::string ReadText(std::string_view key) const;
    /// Hands the key's JSON to `read`, if there is a file. One that cannot be decoded or parsed, or that `read` refuses
    /// with a `JsonError`, is moved aside so that no later write destroys it.
    void Load(std::string_view key, const std::function<void(const Json&)>& read);

private:
    bool IsEncoding() const;

    bool encode = false;
    std::string password;
    /// Keys whose damaged file could not be moved yet.
    std::set<std::string, std::less<>> blocked;
};
