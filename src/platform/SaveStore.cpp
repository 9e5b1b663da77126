#include "platform/SaveStore.h"

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SaveEncoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace
{
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr int keptSets = 3;
/// A set is made under this name and renamed once whole, so that a kill never leaves half a set.
constexpr std::string_view draftSet = "Save.keeping";

/// Record keys are plain names; a journal that names anything else was not written by the game.
bool IsKey(std::string_view key)
{
    return !key.empty() && std::ranges::all_of(key, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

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

/// Writes of the same folder never wait longer than this, since a key written again joins its older write; only a run
/// that moves from folder to folder could queue more.
constexpr std::size_t longestQueue = 64;
constexpr auto retryDelay = std::chrono::seconds(1);

SaveStore::SaveStore() : writer(&SaveStore::Run, this) {}

SaveStore::~SaveStore()
{
    Commit();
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

SaveStore::Together::Together()
{
    ++S()->together;
}

SaveStore::Together::~Together()
{
    if (--S()->together == 0)
        S()->Commit();
}

std::string SaveStore::Pending::Name() const
{
    std::string name;
    for (const Entry& entry : entries)
        name.append(name.empty() ? "" : ",").append(entry.key);
    return name;
}

const SaveStore::Entry* SaveStore::Pending::Find(std::string_view key) const
{
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found != entries.end() ? &*found : nullptr;
}

const SaveStore::Entry* SaveStore::Find(std::string_view key) const
{
    const DataFolder* folder = DataFolder::S();
    const auto in = [&](const Pending& pending) {
        return pending.folder.get() == folder ? pending.Find(key) : nullptr;
    };
    if (const Entry* entry = held ? in(*held) : nullptr)
        return entry;
    for (auto pending = queue.rbegin(); pending != queue.rend(); ++pending)
        if (const Entry* entry = in(*pending))
            return entry;
    for (const auto& [name, pending] : failed)
        if (const Entry* entry = in(pending))
            return entry;
    return nullptr;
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

std::string SaveStore::Entry::Text() const
{
    const std::string* text = std::get_if<std::string>(&content);
    return text ? *text : Marked(std::get<Json>(content).Dump());
}

void SaveStore::Write(std::string_view key, Json json)
{
    Log::Deliver();
    if (const auto found = blocked.find(key); found != blocked.end())
    {
        if (DataFolder::S()->Exists(PathOf(key)) && !DataFolder::S()->MoveAside(PathOf(key)))
            return;
        blocked.erase(found);
    }
    Pending pending{{}, DataFolder::Shared(), IsEncoding() ? std::optional(password) : std::nullopt};
    // Moved in: a list in braces would copy the whole record.
    pending.entries.push_back({std::string(key), std::move(json)});
    if (together > 0 && held && (held->folder != pending.folder || held->password != pending.password))
        Commit();
    std::unique_lock lock(mutex);
    if (together > 0 && held)
    {
        if (const auto entry = std::ranges::find(held->entries, key, &Entry::key); entry != held->entries.end())
            *entry = std::move(pending.entries.front());
        else
            held->entries.push_back(std::move(pending.entries.front()));
    }
    else if (together > 0)
        held = std::move(pending);
    else
        Queue(std::move(pending), lock);
}

void SaveStore::Pending::Take(Pending&& later)
{
    for (Entry& entry : later.entries)
        if (const auto found = std::ranges::find(entries, entry.key, &Entry::key); found != entries.end())
            found->content = std::move(entry.content);
        else
            entries.push_back(std::move(entry));
}

void SaveStore::Queue(Pending pending, std::unique_lock<std::mutex>& lock)
{
    // A newer content of a key that failed replaces it, also among others that failed together.
    for (auto found = failed.begin(); found != failed.end();)
    {
        std::erase_if(found->second.entries, [&](const Entry& entry) { return pending.Find(entry.key); });
        found = found->second.entries.empty() ? failed.erase(found) : std::next(found);
    }
    // The first is being written already, so only a later one can take the new content. Only the newest content of a
    // key need reach the disk, but what was asked between its older write and this one must not reach the disk without
    // it, so from the older one on, all that waits goes as one. A writer that falls behind then writes each record
    // once, however fast the game goes, and the frame never waits for it.
    const auto open = queue.begin() + (busy ? 1 : 0);
    const auto older = std::find_if(open, queue.end(), [&](const Pending& queued) {
        return std::ranges::any_of(queued.entries, [&](const Entry& entry) { return pending.Find(entry.key); });
    });
    const bool alike = std::all_of(older, queue.end(), [&](const Pending& queued) {
        return queued.folder == pending.folder && queued.password == pending.password;
    });
    if (older != queue.end() && alike)
    {
        for (auto later = std::next(older); later != queue.end(); ++later)
            older->Take(std::move(*later));
        older->Take(std::move(pending));
        queue.erase(std::next(older), queue.end());
    }
    else
    {
        changed.wait(lock, [this] { return queue.size() < longestQueue; });
        queue.push_back(std::move(pending));
    }
    lock.unlock();
    changed.notify_all();
}

void SaveStore::Commit()
{
    std::unique_lock lock(mutex);
    if (held)
        Queue(*std::exchange(held, std::nullopt), lock);
}

void SaveStore::Flush()
{
    Commit();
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
        const bool written = WriteFiles(pending);
        lock.lock();
        busy = false;
        for (const Entry& entry : pending.entries)
            if (written)
                unwritten.erase(entry.key);
            else
                unwritten.insert(entry.key);
        if (!written && !stopping)
            failed.insert_or_assign(pending.Name(), std::move(queue.front()));
        queue.pop_front();
        changed.notify_all();
    }
}

// Several records go through the journal: until it is gone, a launch writes them all again from it. A journal left
// behind by a failed removal would bring old content back over newer, so a single record's write removes it first.
bool SaveStore::WriteFiles(const Pending& pending)
{
    DataFolder& folder = *pending.folder;
    std::vector<std::string> files;
    for (const Entry& entry : pending.entries)
        files.push_back(pending.password ? Marked(SaveEncoding::Encode(entry.Text(), *pending.password))
                                         : entry.Text());
    if (files.size() == 1)
        return (!folder.Exists(journal) || folder.Remove(journal)) &&
               folder.Write(PathOf(pending.entries.front().key), files.front());
    Json together;
    for (std::size_t i = 0; i < files.size(); ++i)
        together.Set(pending.entries[i].key, files[i]);
    if (!folder.Write(journal, together.Dump()))
        return false;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!folder.Write(PathOf(pending.entries[i].key), files[i]))
            return false;
    return folder.Remove(journal);
}

void SaveStore::Recover(const std::function<void(std::string_view key, const std::string& text)>& check)
{
    Flush();
    DataFolder* folder = DataFolder::S();
    if (!folder->Exists(journal))
        return;
    Pending pending{{}, DataFolder::Shared(), IsEncoding() ? std::optional(password) : std::nullopt};
    std::string problem;
    try
    {
        const Json together = Json::Parse(folder->Read(journal).value_or(""));
        for (const auto& [key, file] : together.AsObject())
        {
            std::optional<std::string> content = file.AsString();
            if (IsEncoding())
                content = SaveEncoding::Decode(Unmarked(*content), password);
            if (!IsKey(key) || !content)
                throw JsonError(fmt::format("the journal's {} is not a record that the game wrote", key));
            // A file that would not load would only be set aside at the load, with what it replaced lost.
            const std::string text = Unmarked(*content);
            try
            {
                if (check)
                    check(key, text);
                else
                    Json::Parse(text);
            }
            catch (const JsonError& error)
            {
                throw JsonError(fmt::format("the journal's {} does not read as a record: {}", key, error.what()));
            }
            pending.entries.push_back({key, std::move(*content)});
        }
    }
    catch (const JsonError& error)
    {
        problem = error.what();
    }
    if (!problem.empty())
    {
        const std::optional<std::string> aside = folder->MoveAside(journal);
        Log::Error("{}: {}; keeping it as {}", folder->Locate(journal), problem,
                   aside ? folder->Locate(*aside) : "it is");
        const std::string& file = aside.value_or(std::string(journal));
        kept.push_back({.isJournal = true, .folder = folder->Locate("Save"), .name = file.substr(file.rfind('/') + 1)});
        return;
    }
    if (pending.entries.empty())
    {
        folder->Remove(journal);
        return;
    }
    Log::Info("finishing the writes of {} that were cut short", pending.Name());
    std::unique_lock lock(mutex);
    Queue(std::move(pending), lock);
    Flush();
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
        if (const Entry* entry = Find(key))
            return Unmarked(entry->Text());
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
    if (folder->Exists(draftSet) && !folder->Remove(draftSet))
        return false;
    for (const std::string& key : keys)
        if (const std::optional<std::string> bytes = folder->Read(PathOf(key)))
            if (!folder->Write(fmt::format("{}/{}", draftSet, key), *bytes))
                return false;
    if (folder->Exists(SetName(keptSets)) && !folder->Remove(SetName(keptSets)))
        return false;
    for (int number = keptSets - 1; number > 0; --number)
        if (folder->Exists(SetName(number)) && !folder->Rename(SetName(number), SetName(number + 1)))
            return false;
    if (folder->Exists(draftSet) && !folder->Rename(draftSet, SetName(1)))
        return false;
    if (tell)
        kept.push_back({.isSet = true, .folder = folder->Locate(SetName(1))});
    return true;
}
