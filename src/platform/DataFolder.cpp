/*
 * Keeps a complete data folder in memory, and holds whichever folder the run has mounted. The
 * memory folder is one sorted map from full path to bytes; a folder exists only as the common
 * start of some paths, so operations on folders work through InFolder. Each operation on the files
 * takes the lock once and calls only helpers that do not take it again. The static functions give
 * access to the mounted folder, and MoveAside is built on the virtual operations, so it serves any
 * kind of folder.
 */
#include "platform/DataFolder.h"

#include "platform/Errors.h"
#include "platform/PerRun.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace
{
class MemoryFolder : public DataFolder
{
public:
    bool IsOnDisk() const override { return false; }
    std::string Locate(std::string_view path) const override { return std::string(path); }
    bool Exists(std::string_view path) const override
    {
        const std::scoped_lock lock(mutex);
        // A folder exists as long as some file lies in it; an empty one cannot be represented.
        return files.contains(path) || !InFolder(path).empty();
    }

    std::size_t Size(std::string_view path) const override
    {
        const std::scoped_lock lock(mutex);
        const auto file = files.find(path);
        return file == files.end() ? 0 : file->second.size();
    }

    std::optional<std::string> Read(std::string_view path) const override
    {
        const std::scoped_lock lock(mutex);
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }

    bool Write(std::string_view path, std::string_view bytes) override
    {
        const std::scoped_lock lock(mutex);
        files[std::string(path)] = bytes;
        return true;
    }

    bool Append(std::string_view path, std::string_view bytes) override
    {
        const std::scoped_lock lock(mutex);
        files[std::string(path)] += bytes;
        return true;
    }

    bool Rename(std::string_view from, std::string_view to) override
    {
        const std::scoped_lock lock(mutex);
        // A path that names a file is moved as such, and only otherwise treated as a folder.
        if (auto file = files.extract(std::string(from)))
        {
            files[std::string(to)] = std::move(file.mapped());
            return true;
        }
        // InFolder returns copies of the paths, so the map can be changed while the loop runs.
        const std::vector<std::string> inside = InFolder(from);
        for (const std::string& path : inside)
            files[std::string(to).append(path.substr(from.size()))] = std::move(files.extract(path).mapped());
        // False means that neither a file nor a folder was there to move.
        return !inside.empty();
    }

    bool Remove(std::string_view path) override
    {
        const std::scoped_lock lock(mutex);
        for (const std::string& inside : InFolder(path))
            files.erase(inside);
        files.erase(std::string(path));
        // Removing something that does not exist also counts as success.
        return true;
    }

private:
    // With the lock held.
    std::vector<std::string> InFolder(std::string_view folder) const
    {
        // The slash keeps "Save" from matching a file such as "Saved/User".
        const std::string prefix = std::string(folder).append("/");
        std::vector<std::string> inside;
        // In the sorted map all paths with this prefix stand together, so the walk starts at the
        // first and stops at the first that differs.
        for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
            inside.push_back(file->first);
        return inside;
    }

    // Mutable, because the const readers must lock as well.
    mutable std::mutex mutex;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;
};

struct Mounted : PerRun<Mounted>
{
    std::shared_ptr<DataFolder> folder = DataFolder::InMemory();
};
} // namespace

std::shared_ptr<DataFolder> DataFolder::InMemory()
{
    return std::make_shared<MemoryFolder>();
}

std::string DataFolder::DefaultDirectory()
{
    // A variable that is set but empty counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/bistro", data);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/bistro", home);
    throw ContentError("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

void DataFolder::Mount(std::shared_ptr<DataFolder> folder)
{
    Mounted::S()->folder = std::move(folder);
}

DataFolder* DataFolder::S()
{
    // The pointer is borrowed and may dangle after another Mount; hold the result of Shared to
    // keep the folder alive.
    return Mounted::S()->folder.get();
}

std::shared_ptr<DataFolder> DataFolder::Shared()
{
    return Mounted::S()->folder;
}

std::optional<std::string> DataFolder::MoveAside(std::string_view path)
{
    std::string aside = fmt::format("{}.damaged", path);
    // If "Save/User.damaged" is taken, "Save/User.damaged-2" is tried next, then "-3", so earlier
    // damaged copies are kept.
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    return Rename(path, aside) ? std::optional(aside) : std::nullopt;
}
