#include "platform/SaveStore.h"

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SaveEncoding.h"

#include <fmt/format.h>

namespace
{
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr int keptSets = 3;

std::string SetName(int number)
{
    return fmt::format("Save.replaced-{}", number);
}

std::string PathOf(std::string_view key)
{
    return std::string("Save/").append(key);
}

std::string Marked(std::string_view text)
{
    return std::string(byteOrderMark).append(text);
}

std::string Unmarked(const std::string& text)
{
    return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}
} // namespace

/// Enough to keep the game from running ahead of a disk that cannot keep up.
constexpr std::size_t longestQueue = 64;
constexpr auto retryDelay = std::chrono::seconds(1);

SaveStore::SaveStore() : writer(&SaveStore::Run, this) {}

SaveStore::~SaveStore()
{
    {
        // Those that failed get one last try.
        const std::scoped_lock lock(mutex);
        for (auto& [key, pending] : failed)
            queue.push_back(std::move(pending));
        failed.clear();
        stopping = true;
    }
    changed.notify_all();
    writer.join();
    Log::Deliver();
}

void SaveStore::Configure(bool encode, std::string password)
{
    this->encode = encode;
    this->password = std::move(password);
}

bool SaveStore::IsEncoding() const
{
    return encode && DataFolder::S()->IsOnDisk();
}

const SaveStore::Pending* SaveStore::Find(std::string_view key) const
{
    const DataFolder* folder = DataFolder::S();
    for (auto pending = queue.rbegin(); pending != queue.rend(); ++pending)
        if (pending->key == key && pending->folder.get() == folder)
            return &*pending;
    const auto found = failed.find(key);
    return found != failed.end() && found->second.folder.get() == folder ? &found->second : nullptr;
}

bool SaveStore::Exists(std::string_view key) const
{
    {
        const std::scoped_lock lock(mutex);
        if (Find(key))
            return true;
    }
    return DataFolder::S()->Exists(PathOf(key));
}

void SaveStore::Write(std::string_view key, const Json& json)
{
    Log::Deliver();
    if (const auto found = blocked.find(key); found != blocked.end())
    {
        if (DataFolder::S()->Exists(PathOf(key)) && !DataFolder::S()->MoveAside(PathOf(key)))
            return;
        blocked.erase(found);
    }
    Pending pending{std::string(key), Marked(json.Dump()), DataFolder::Shared(),
                    IsEncoding() ? std::optional(password) : std::nullopt};
    {
        std::unique_lock lock(mutex);
        failed.erase(pending.key);
        // The first is being written already, so only a later one can take the new content.
        if (!queue.empty() && queue.back().key == pending.key && queue.back().folder == pending.folder &&
            !(busy && queue.size() == 1))
            queue.back() = std::move(pending);
        else
        {
            changed.wait(lock, [this] { return queue.size() < longestQueue; });
            queue.push_back(std::move(pending));
        }
    }
    changed.notify_all();
}

void SaveStore::Flush()
{
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return queue.empty(); });
    }
    Log::Deliver();
}

void SaveStore::Run()
{
    std::unique_lock lock(mutex);
    while (true)
    {
        if (queue.empty() && !failed.empty() && !stopping)
        {
            // Each failure has been logged; the disk may have room again by now.
            if (changed.wait_for(lock, retryDelay, [this] { return !queue.empty() || stopping; }))
                continue;
            for (auto& [key, pending] : failed)
                queue.push_back(std::move(pending));
            failed.clear();
        }
        changed.wait(lock, [this] { return !queue.empty() || stopping; });
        if (queue.empty())
            return;

        const Pending& pending = queue.front();
        busy = true;
        lock.unlock();
        const std::string bytes =
            pending.password ? Marked(SaveEncoding::Encode(pending.content, *pending.password)) : pending.content;
        const bool written = pending.folder->Write(PathOf(pending.key), bytes);
        lock.lock();
        busy = false;
        if (written)
            unwritten.erase(pending.key);
        else
            unwritten.insert(pending.key);
        if (!written && !stopping)
            failed.insert_or_assign(pending.key, std::move(queue.front()));
        queue.pop_front();
        changed.notify_all();
    }
}

std::optional<std::string> SaveStore::TakeLongFailure(DateTime now)
{
    bool failing = false;
    {
        const std::scoped_lock lock(mutex);
        failing = !unwritten.empty();
    }
    if (!failing)
    {
        failingSince.reset();
        toldOfFailure = false;
        return std::nullopt;
    }
    if (!failingSince)
        failingSince = now;
    if (toldOfFailure || now - *failingSince < TimeSpan::FromSeconds(60))
        return std::nullopt;
    toldOfFailure = true;
    return DataFolder::S()->Locate("Save");
}

std::string SaveStore::ReadText(std::string_view key) const
{
    {
        const std::scoped_lock lock(mutex);
        if (const Pending* pending = Find(key))
            return Unmarked(pending->content);
    }
    std::optional<std::string> text = DataFolder::S()->Read(PathOf(key));
    if (!text)
        throw JsonError("the file cannot be read");
    if (IsEncoding())
        text = SaveEncoding::Decode(Unmarked(*text), password);
    if (!text)
        throw JsonError("the file is damaged, or was written with another password");
    return Unmarked(*text);
}

void SaveStore::Load(std::string_view key, const std::function<void(const Json&)>& read)
{
    Flush();
    try
    {
        if (Exists(key))
            read(Json::Parse(ReadText(key)));
    }
    catch (const JsonError& error)
    {
        DataFolder* folder = DataFolder::S();
        const std::optional<std::string> aside = folder->MoveAside(PathOf(key));
        if (!aside)
            blocked.emplace(key);
        Log::Error("{}: {}; starting anew and keeping it as {}", folder->Locate(PathOf(key)), error.what(),
                   aside ? folder->Locate(*aside) : "it is");
        const std::string& file = aside.value_or(PathOf(key));
        kept.push_back({.folder = folder->Locate("Save"), .name = file.substr(file.rfind('/') + 1)});
    }
}

bool SaveStore::KeepSet(const std::vector<std::string>& keys, bool tell)
{
    Flush();
    DataFolder* folder = DataFolder::S();
    if (folder->Exists(SetName(keptSets)) && !folder->Remove(SetName(keptSets)))
        return false;
    for (int number = keptSets - 1; number > 0; --number)
        if (folder->Exists(SetName(number)) && !folder->Rename(SetName(number), SetName(number + 1)))
            return false;
    for (const std::string& key : keys)
        if (const std::optional<std::string> bytes = folder->Read(PathOf(key)))
            if (!folder->Write(fmt::format("{}/{}", SetName(1), key), *bytes))
                return false;
    if (tell)
        kept.push_back({.isSet = true, .folder = folder->Locate(SetName(1))});
    return true;
}
