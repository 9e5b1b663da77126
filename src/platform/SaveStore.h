#pragma once

#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/PerRun.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <variant>
#include <vector>

class DataFolder;

/// Keeps one JSON file per key in the data folder's Save/. A folder in memory has nothing to hide and is not encoded,
/// which keeps simulated play fast.
///
/// A thread of the store's own enciphers and writes, so that the frame does not wait for the disk. It writes in the
/// order of the calls, so that a record written after another never reaches the disk before it. A key written again
/// before the writer took up its last write is written once, with its newest content, together with what was asked
/// in between. Until a write is on file, reading that key gives what was written.
///
/// Writes made together (see `Together`) reach the disk as one: a journal holding all of them is written first, and a
/// launch that finds it finishes what a kill cut short.
class SaveStore : public PerRun<SaveStore>
{
public:
    /// While one lives, the writes of the main thread are held, and go to the writer as one when the last one ends:
    /// the records that an action changes are then all on file, or none of them.
    class Together
    {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    /// Where the records written together wait until they are all on file, beside them under a name that no record
    /// has.
    static constexpr std::string_view journal = "Save/Together.journal";

    SaveStore();
    /// Waits for the writes that were asked for.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    void Configure(bool encode, std::string password);

    bool Exists(std::string_view key) const;
    /// A failure is logged once, leaves the previous file, and is tried again until a write of that key works.
    void Write(std::string_view key, Json json);
    /// Waits until every write asked for so far has been tried, and those that worked are on file. Writes held
    /// together go first, as one.
    void Flush();
    /// Finishes the writes that a journal on file shows were cut short. Call it before loading the records. `check` is
    /// given each key with its JSON text and throws a `JsonError` when the key names no record or the text does not
    /// read as it: then the journal is set aside whole and no file is touched.
    void Recover(const std::function<void(std::string_view key, const std::string& text)>& check = {});
    /// The file's JSON text. Throws a `JsonError` when it cannot be read or decoded.
    std::string ReadText(std::string_view key) const;
    /// Hands the key's JSON to `read`, if there is a file. One that cannot be decoded or parsed, or that `read` refuses
    /// with a `JsonError`, is moved aside so that no later write destroys it.
    void Load(std::string_view key, const std::function<void(const Json&)>& read);

    /// Copies the files of `keys`, as they are, into a new set beside Save/ ("Save.replaced-1"), before something
    /// replaces them all; the last three sets are kept. False when the set could not be made whole. `tell` says
    /// whether the player is to hear of it.
    bool KeepSet(const std::vector<std::string>& keys, bool tell = true);

    /// A file or a set of files put aside in this run, which the player has not been told of.
    struct Kept
    {
        /// A set kept before an overwrite, or else a damaged file.
        bool isSet = false;
        /// The damaged file is the journal, so no record started anew: the writes it held are lost.
        bool isJournal = false;
        /// Where it lies, as messages show it.
        std::string folder;
        std::string name;
    };
    std::vector<Kept> TakeKept() { return std::exchange(kept, {}); }

    /// Where the save lies, as messages show it, once a record has failed to be written for a minute by `now`; then
    /// nothing until every record has been written again. Call it from time to time.
    std::optional<std::string> TakeLongFailure(DateTime now);

private:
    struct Entry
    {
        std::string key;
        /// What the game wrote, made text by the writer rather than on the game's thread; or the text itself, as a
        /// journal kept it.
        std::variant<Json, std::string> content;

        /// The file's text, before it is enciphered.
        std::string Text() const;
    };
    /// The content of one key, or of several that go to the disk together, on its way to the files.
    struct Pending
    {
        std::vector<Entry> entries;
        std::shared_ptr<DataFolder> folder;
        /// The password, when the files are to be enciphered.
        std::optional<std::string> password;

        /// The key, or the keys together.
        std::string Name() const;
        const Entry* Find(std::string_view key) const;
        /// Adds the entries of a later write, whose content replaces that of a key that is here already.
        void Take(Pending&& later);
    };

    bool IsEncoding() const;
    /// The newest content of the key that is not on file yet. With the lock held.
    const Entry* Find(std::string_view key) const;
    /// With the lock held.
    void Queue(Pending pending, std::unique_lock<std::mutex>& lock);
    /// Hands what is held together to the writer.
    void Commit();
    void Run();
    bool WriteFiles(const Pending& pending);

    bool encode = false;
    std::string password;

    mutable std::mutex mutex;
    std::condition_variable changed;
    /// In the order of the calls. The first is being written while `busy`.
    std::deque<Pending> queue;
    /// Writes that failed, tried again after a while unless a newer one of the key comes first.
    std::map<std::string, Pending, std::less<>> failed;
    /// Writes of the main thread while a `Together` lives, newest content per key.
    int together = 0;
    std::optional<Pending> held;
    bool busy = false;
    bool stopping = false;
    std::thread writer;
    /// Keys whose last write failed.
    std::set<std::string, std::less<>> unwritten;
    /// When `TakeLongFailure` first saw a write failing, and whether it has told of it.
    std::optional<DateTime> failingSince;
    bool toldOfFailure = false;
    /// Keys whose damaged file could not be moved yet.
    std::set<std::string, std::less<>> blocked;
    std::vector<Kept> kept;
};
