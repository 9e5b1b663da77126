#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// What another program planted in the folder: a link is never followed, and a special file is not waited on.
constexpr int planted = O_NOFOLLOW | O_NONBLOCK;
// The reason in `errno` when an open file turns out not to be a plain one.
constexpr int notPlain = EINVAL;

/// An open file or folder. What fails leaves its reason in `errno`.
class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    /// A plain file only: a link, a folder, a pipe or a device is refused.
    static Descriptor Plain(const fs::path& path, int flags)
    {
        Descriptor file(path, flags | planted);
        struct stat status
        {
        };
        if (file && (fstat(file.handle, &status) != 0 || !S_ISREG(status.st_mode)))
        {
            file.Close();
            errno = notPlain;
        }
        return file;
    }
    Descriptor(Descriptor&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return handle >= 0; }

    bool Close() { return handle >= 0 && close(std::exchange(handle, -1)) == 0; }
    bool Sync() const { return fsync(handle) == 0; }
    bool IsFileOrFolder() const
    {
        struct stat status
        {
        };
        return fstat(handle, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
    }
    bool IsLockedByAnother() const { return flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }
    bool Truncate(off_t size) const { return ftruncate(handle, size) == 0; }
    /// Takes away what others may do with the file itself, never with what a link points to.
    bool MakePrivate() const
    {
        struct stat status
        {
        };
        return fstat(handle, &status) == 0 &&
               ((status.st_mode & 077) == 0 || fchmod(handle, status.st_mode & 0700) == 0);
    }

    bool Write(std::string_view bytes) const
    {
        while (!bytes.empty())
        {
            const ssize_t count = write(handle, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool Read(std::string& bytes) const
    {
        char buffer[16384];
        while (const ssize_t count = read(handle, buffer, sizeof buffer))
        {
            if (count > 0)
                bytes.append(buffer, count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int handle;
};

std::string ReasonOf(int error)
{
    if (error == notPlain)
        return "it is not a plain file";
    return error == ELOOP ? "it is a link, which is not followed" : std::strerror(error);
}

/// Without "." and "..", or a separator at the end: "/home/ann/./game/" is "/home/ann/game".
fs::path Normal(const fs::path& path)
{
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// Whether this worked shows when the folder is used.
const fs::path& MakeFolder(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

class DiskFolder : public DataFolder
{
public:
    // The lock is on the folder itself, so that it needs no write access and ends with the process.
    // Absolute, because messages name its files to the player.
    DiskFolder(const std::string& directory, Trace trace)
        : root(Normal(fs::absolute(directory))), lock(MakeFolder(root), O_RDONLY | O_DIRECTORY), trace(std::move(trace))
    {
        if (!lock)
            Fail("open", root);
        else if (lock.IsLockedByAnother())
            throw ContentError(fmt::format("another game is already running with the data folder {}", directory));
    }

    bool IsOnDisk() const override { return true; }
    std::string Locate(std::string_view path) const override { return root / path; }
    bool Exists(std::string_view path) const override { return access(Locate(path).c_str(), F_OK) == 0; }

    std::size_t Size(std::string_view path) const override
    {
        struct stat status
        {
        };
        return lstat(Locate(path).c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
    }

    std::optional<std::string> Read(std::string_view path) const override
    {
        const fs::path source = root / path;
        std::string bytes;
        const Descriptor file = Descriptor::Plain(source, O_RDONLY);
        if (file && file.Read(bytes))
            return bytes;
        if (errno != ENOENT && errno != ENOTDIR)
            Fail("read", source);
        return std::nullopt;
    }

    // A draft left by a crash, or anything planted under its name, goes first: the new one is made, never opened.
    // Its bytes reach the disk before its name does, and the name before the write counts as done: a file system may
    // otherwise keep the new name of a file whose bytes a power cut lost.
    bool Write(std::string_view path, std::string_view bytes) override
    {
        const fs::path target = root / path;
        const fs::path draft = target.string() + ".tmp";
        // Drafts have one name each, and more than one thread may write.
        const std::scoped_lock one(writing);
        ClearFolders(target.parent_path());
        MakeFolder(target.parent_path());
        ClearWay(draft);
        unlink(draft.c_str());
        ClearWay(target);
        Step("create", draft);
        Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | planted);
        const bool written = file && file.Write(bytes) && Step("sync", draft) && file.Sync() && file.Close();
        if (written && Step("rename", target) && rename(draft.c_str(), target.c_str()) == 0)
        {
            Step("sync", target.parent_path());
            const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
            if (!folder || !folder.Sync())
                return Fail("sync", target.parent_path());
            return Succeed(target, false);
        }
        Fail("write", target);
        unlink(draft.c_str());
        return false;
    }

    bool Append(std::string_view path, std::string_view bytes) override
    {
        const fs::path target = root / path;
        ClearFolders(target.parent_path());
        MakeFolder(target.parent_path());
        const std::size_t size = Size(path);
        const Descriptor file = Descriptor::Plain(target, O_WRONLY | O_CREAT | O_APPEND);
        if (file && file.Write(bytes))
            return Succeed(target);
        Fail("write", target);
        if (file)
            file.Truncate(static_cast<off_t>(size));
        return false;
    }

    bool Rename(std::string_view from, std::string_view to) override
    {
        const fs::path source = root / from, target = root / to;
        if (rename(source.c_str(), target.c_str()) != 0)
            return Fail("move", source);
        {
            const std::scoped_lock guard(mutex);
            unsynced.erase(source);
        }
        return Succeed(target);
    }

    bool Remove(std::string_view path) override
    {
        const fs::path target = root / path;
        std::error_code error;
        fs::remove_all(target, error);
        if (!error)
            return Succeed(target.parent_path());
        errno = error.value();
        return Fail("remove", target);
    }

    void Sync() override
    {
        std::set<fs::path> paths;
        {
            const std::scoped_lock guard(mutex);
            paths.swap(unsynced);
        }
        // What was moved aside may be a pipe or a device, which has nothing to sync.
        for (const fs::path& path : paths)
        {
            const Descriptor file(path, O_RDONLY | planted);
            if (file && file.IsFileOrFolder() && !file.Sync())
                Fail("sync", path);
        }
    }

private:
    // A folder is the one thing that neither unlink nor rename can replace; left there, it would fail every write of
    // the file for good. It is moved aside as a damaged file is.
    void ClearWay(const fs::path& path)
    {
        struct stat status
        {
        };
        if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return;
        if (const std::optional<std::string> aside = MoveAside(path.lexically_relative(root).string()))
            Log::Warning("{} was a folder in the way of the save; it is kept as {}", path.string(), Locate(*aside));
    }

    // The same goes for anything but a folder where one of the file's folders belongs. A link to a folder is left
    // alone: it says where the player wants that folder to be.
    void ClearFolders(const fs::path& folder)
    {
        fs::path path = root;
        for (const fs::path& part : folder.lexically_relative(root))
        {
            if (part == ".")
                continue;
            path /= part;
            struct stat status
            {
            };
            if (lstat(path.c_str(), &status) != 0)
                return;
            if (S_ISDIR(status.st_mode) || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
                continue;
            if (const std::optional<std::string> aside = MoveAside(path.lexically_relative(root).string()))
                Log::Warning("{} was in the way of the save's folder; it is kept as {}", path.string(), Locate(*aside));
            return;
        }
    }

    bool Step(std::string_view step, const fs::path& path) const
    {
        if (trace)
            trace(step, path.lexically_relative(root).string());
        return true;
    }

    bool Succeed(const fs::path& path, bool toSync = true)
    {
        const std::scoped_lock guard(mutex);
        failing.erase(path);
        if (toSync)
            unsynced.insert({path, path.parent_path(), root});
        return true;
    }

    // A full disk fails every write, several a second: one line per file is enough until it works again.
    bool Fail(std::string_view verb, const fs::path& path) const
    {
        const std::string reason = ReasonOf(errno);
        const std::scoped_lock guard(mutex);
        if (failing.insert(path).second)
            Log::Error("cannot {} {}: {}", verb, path.string(), reason);
        return false;
    }

    fs::path root;
    Descriptor lock;
    Trace trace;
    /// Guards the two sets, since the saves are written by a thread of their own.
    mutable std::mutex mutex;
    std::mutex writing;
    std::set<fs::path> unsynced;
    mutable std::set<fs::path> failing;
};
} // namespace

std::shared_ptr<DataFolder> DataFolder::Open(const std::string& directory, Trace trace)
{
    return std::make_shared<DiskFolder>(directory, std::move(trace));
}

std::optional<std::string> DataFolder::ReadPrivate(const std::string& path, std::string& reason)
{
    const Descriptor file = Descriptor::Plain(path, O_RDONLY);
    if (file && !file.MakePrivate())
        Log::Warning("{}: other users can read it: {}", path, std::strerror(errno));
    std::string bytes;
    if (file && file.Read(bytes))
        return bytes;
    reason = ReasonOf(errno);
    return std::nullopt;
}
