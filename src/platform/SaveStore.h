#pragma once

#include "platform/Json.h"
#include "platform/PerRun.h"

#include <set>
#include <vector>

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

    /// Copies the files of `keys`, as they are, into a new set beside Save/ ("Save.replaced-1"), before something
    /// replaces them all; the last three sets are kept. False when the set could not be made whole.
    bool KeepSet(const std::vector<std::string>& keys);

    /// A file or a set of files put aside in this run, which the player has not been told of.
    struct Kept
    {
        /// A set kept before an overwrite, or else a damaged file.
        bool isSet = false;
        /// Where it lies, as messages show it.
        std::string folder;
        std::string name;
    };
    std::vector<Kept> TakeKept() { return std::exchange(kept, {}); }

private:
    bool IsEncoding() const;

    bool encode = false;
    std::string password;
    /// Keys whose damaged file could not be moved yet.
    std::set<std::string, std::less<>> blocked;
    std::vector<Kept> kept;
};
