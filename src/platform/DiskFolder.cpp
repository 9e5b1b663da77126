#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
/// An open file or folder. What fails leaves its reason in `errno`.
class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return handle >= 0; }

    bool Close() { return handle >= 0 && close(std::exchange(handle, -1)) == 0; }
    bool Sync() const { return fsync(handle) == 0; }
    bool IsLockedByAnother() const { return flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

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
    explicit DiskFolder(const std::string& directory) : root(directory), lock(MakeFolder(root), O_RDONLY | O_DIRECTORY)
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
        std::error_code error;
        const std::uintmax_t size = fs::file_size(root / path, error);
        return error ? 0 : size;
    }

    std::optional<std::string> Read(std::string_view path) const override
    {
        const fs::path source = root / path;
        std::string bytes;
        const Descriptor file(source, O_RDONLY);
        if (file && file.Read(bytes))
            return bytes;
        if (errno != ENOENT && errno != ENOTDIR)
            Fail("read", source);
        return std::nullopt;
    }

    bool Write(std::string_view path, std::string_view bytes) override
    {
        const fs::path target = root / path;
        const fs::path draft = target.string() + ".tmp";
        if (Put(draft, O_TRUNC, bytes) && rename(draft.c_str(), target.c_str()) == 0)
            return Succeed(target);
        Fail("write", target);
        unlink(draft.c_str());
        return false;
    }

    bool Append(std::string_view path, std::string_view bytes) override
    {
        const fs::path target = root / path;
        const std::size_t size = Size(path);
        if (Put(target, O_APPEND, bytes))
            return Succeed(target);
        Fail("write", target);
        std::error_code ignored;
        fs::resize_file(target, size, ignored);
        return false;
    }

    bool Rename(std::string_view from, std::string_view to) override
    {
        const fs::path source = root / from, target = root / to;
        if (rename(source.c_str(), target.c_str()) != 0)
            return Fail("move", source);
        unsynced.erase(source);
        return Succeed(target);
    }

    void Sync() override
    {
        for (const fs::path& path : std::exchange(unsynced, {}))
        {
            const Descriptor file(path, O_RDONLY);
            if (file && !file.Sync())
                Fail("sync", path);
        }
    }

private:
    static bool Put(const fs::path& path, int flags, std::string_view bytes)
    {
        MakeFolder(path.parent_path());
        Descriptor file(path, O_WRONLY | O_CREAT | flags);
        return file && file.Write(bytes) && file.Close();
    }

    bool Succeed(const fs::path& path)
    {
        failing.erase(path);
        unsynced.insert({path, path.parent_path(), root});
        return true;
    }

    // A full disk fails every write, several a second: one line per file is enough until it works again.
    bool Fail(std::string_view verb, const fs::path& path) const
    {
        const std::string reason = std::strerror(errno);
        if (failing.insert(path).second)
            Log::Error("cannot {} {}: {}", verb, path.string(), reason);
        return false;
    }

    fs::path root;
    Descriptor lock;
    std::set<fs::path> unsynced;
    mutable std::set<fs::path> failing;
};
} // namespace

std::shared_ptr<DataFolder> DataFolder::Open(const std::string& directory)
{
    return std::make_shared<DiskFolder>(directory);
}
