#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The player's files. Paths are relative to the folder ("Save/User"), and folders are made as needed. An operation
/// that fails is logged and leaves the file as it was. Any thread may use a folder.
class DataFolder
{
public:
    /// Hears each step of a write on disk ("create", "sync", "rename"), with its path in the folder, before it is
    /// taken.
    using Trace = std::function<void(std::string_view step, std::string_view path)>;

    /// The folder on disk, locked while the result lives. Throws a `ContentError` when another game has it.
    static std::shared_ptr<DataFolder> Open(const std::string& directory, Trace trace = {});
    /// An empty folder in memory. Mount it again in a later run to relaunch.
    static std::shared_ptr<DataFolder> InMemory();
    /// A plain file on disk that holds secrets, such as the settings: no link is followed and no special file waited
    /// on, and the file itself is made private. Nothing, and why, when it cannot be read.
    static std::optional<std::string> ReadPrivate(const std::string& path, std::string& reason);
    /// $XDG_DATA_HOME/bistro.
    static std::string DefaultDirectory();

    /// Until a folder is mounted, a run has an empty one in memory.
    static void Mount(std::shared_ptr<DataFolder> folder);
    static DataFolder* S();
    /// The same, for work that may outlive the mount.
    static std::shared_ptr<DataFolder> Shared();

    virtual ~DataFolder() = default;

    virtual bool IsOnDisk() const = 0;
    /// The path as messages show it; on disk, the real one.
    virtual std::string Locate(std::string_view path) const = 0;

    /// A file or a folder.
    virtual bool Exists(std::string_view path) const = 0;
    /// 0 for a missing file.
    virtual std::size_t Size(std::string_view path) const = 0;
    /// Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;

    /// Replaces the whole file or none of it, and on disk waits until it would survive a power cut. Only its owner may
    /// read it.
    virtual bool Write(std::string_view path, std::string_view bytes) = 0;
    virtual bool Append(std::string_view path, std::string_view bytes) = 0;
    /// Replaces a file that is already at `to`. A folder moves with what it holds.
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    /// A file, or a folder with all it holds.
    virtual bool Remove(std::string_view path) = 0;
    /// Waits until all that was written would survive a power cut.
    virtual void Sync() {}

    /// Gives a damaged file a name that no other has, and returns that path.
    std::optional<std::string> MoveAside(std::string_view path);
};
