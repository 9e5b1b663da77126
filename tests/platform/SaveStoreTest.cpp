#include "platform/SaveStore.h"

#include "kill/FilteredFolder.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/SaveEncoding.h"
#include "script/TempFolder.h"
#include "support/ErrorTrap.h"
#include "support/FullDisk.h"

#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
const std::string mark = "\xEF\xBB\xBF";

class SaveStoreTest : public ErrorTrap
{
protected:
    SaveStoreTest()
    {
        DataFolder::Mount(DataFolder::Open(temp.Path()));
        SaveStore::S()->Configure(true, "KEY");
    }

    static Json Load()
    {
        Json found;
        SaveStore::S()->Load("User", [&](const Json& json) { found = json; });
        return found;
    }

    /// What is on disk once the writes are done.
    static std::string File(std::string_view path)
    {
        SaveStore::S()->Flush();
        return DataFolder::S()->Read(path).value_or("missing");
    }

    /// Puts bytes where the store writes, as another program would.
    static void Plant(std::string_view path, std::string_view bytes)
    {
        SaveStore::S()->Flush();
        DataFolder::S()->Write(path, bytes);
    }

    TempFolder temp;
    RunScope run;
};
} // namespace

TEST(SaveEncodingTest, GivesTheKnownAnswers)
{
    const struct
    {
        std::string password, json, text;
    } cases[] = {
        {"KEY", R"({"key":"Tutorial","Complete":[1,2,3],"CurTut":4,"CurStep":1})",
         "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+PxBarW6CTmuzNESR/Fgb"
         "bCpFyFqI9OHFMrtY6YNMcG3RtVgnrKfIBr3Mh69kASd0lTCkrp3FanrcfeObxkWxib09MveJEWvT9waJup2nwZHxXPfUR5/Sdt/iLbdI"
         "vbdusg=="},
        {"pâss wörd", R"({"key":"User","name":"Zoë ☕","Rate":-1.0})",
         "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P7jHBMcoLPl5e1fTJSbK"
         "pYIG4ugRbbpM+uK2x080sXsXb+2H8/GeW3EvB1IHXHSN1toYt96kRG4kF2nWccHkV8JA06hCtsqLmJZetLhIKALkWXOmzG5p8/QIel2T"
         "83WKJA=="},
        {"KEY", R"({"key":"Helper","":1})",
         "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+PzOonxQkoEcbNraf3Xfq"
         "fy72FR/3cNzaSemX69d+XHxuBo2Bs34v9p7E4BAaj73Asv0DfoA7oAkzx+LTqgg+1Ko="},
    };
    Rijndael::Block salt, vector;
    std::iota(salt.begin(), salt.end(), 0);
    std::iota(vector.begin(), vector.end(), 32);
    for (const auto& [password, json, text] : cases)
    {
        EXPECT_EQ(SaveEncoding::Encode(mark + json, password, salt, vector), text);
        EXPECT_EQ(SaveEncoding::Decode(text, password), mark + json);
    }
}

TEST_F(SaveStoreTest, FilesAreMarkedAndSaltedAnewAtEveryWrite)
{
    SaveStore::S()->Write("User", 7);
    const std::string first = File("Save/User");
    SaveStore::S()->Write("User", 7);

    EXPECT_NE(File("Save/User"), first);
    ASSERT_TRUE(first.starts_with(mark));
    EXPECT_EQ(SaveEncoding::Decode(first.substr(mark.size()), "KEY"), mark + "7");
    EXPECT_EQ(Load(), 7);

    SaveStore::S()->Configure(false, "");
    SaveStore::S()->Write("User", 8);
    EXPECT_EQ(File("Save/User"), mark + "8");
}

TEST_F(SaveStoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn)
{
    const std::string sound = SaveEncoding::Encode(R"({"name":"long enough for several blocks of cipher"})", "KEY");
    const std::string damaged[] = {"",
                                   "not Base64 at all!",
                                   sound.substr(0, 128),
                                   sound.substr(0, sound.size() - 5),
                                   SaveEncoding::Encode("{}", "another password"),
                                   SaveEncoding::Encode("{\"cut\":", "KEY")};
    int number = 0;
    for (const std::string& bytes : damaged)
    {
        const std::string aside = ++number == 1 ? "Save/User.damaged" : fmt::format("Save/User.damaged-{}", number);
        Plant("Save/User", bytes);
        EXPECT_TRUE(Load().IsNull());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
        SaveStore::S()->Write("User", 1);
        EXPECT_EQ(File(aside), bytes);
    }
}

TEST_F(SaveStoreTest, AFullDiskIsLoggedOnceKeepsTheOldFileAndIsTriedAgain)
{
    const auto onDisk = [] {
        const std::string text = File("Save/User");
        return SaveEncoding::Decode(text.substr(mark.size()), "KEY").value_or(text);
    };
    SaveStore::S()->Write("User", 1);
    SaveStore::S()->Flush();
    {
        const FullDisk full;
        SaveStore::S()->Write("User", 2);
        SaveStore::S()->Flush();
        SaveStore::S()->Write("User", 3);
        SaveStore::S()->Flush();
        EXPECT_EQ(onDisk(), mark + "1");
        EXPECT_EQ(Load(), 3) << "the game reads what it wrote last";
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_FALSE(DataFolder::S()->Exists("Save/User.tmp"));

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (onDisk() != mark + "3" && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(onDisk(), mark + "3") << "a failed write is tried again";
    SaveStore::S()->Write("User", 4);
    EXPECT_EQ(onDisk(), mark + "4");
}

TEST_F(SaveStoreTest, AFolderThatCannotBeMadeIsLoggedAndTheRunGoesOnFromMemory)
{
    DataFolder::S()->Write("file", "");
    DataFolder::Mount(DataFolder::Open(temp.Path() + "/file/data"));
    SaveStore::S()->Write("User", 1);

    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(File("Save/User"), "missing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open"), HasSubstr("cannot write")));
}

// Another program, or another user, may have left anything under the names the game writes and reads.
TEST_F(SaveStoreTest, WhatIsPlantedInTheFolderIsNeitherFollowedNorWaitedOn)
{
    namespace fs = std::filesystem;
    const std::string outside = temp.Path() + "/outside", save = temp.Path() + "/data/Save";
    DataFolder::Mount(DataFolder::Open(temp.Path() + "/data"));
    fs::create_directories(save);
    const auto plant = [&](const std::string& kind, const std::string& path) {
        std::ofstream(outside) << "precious";
        fs::remove_all(path);
        if (kind == "link")
            fs::create_symlink(outside, path);
        else if (kind == "pipe")
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_directory(path);
    };

    const std::pair<const char*, fs::file_type> kinds[] = {
        {"link", fs::file_type::symlink}, {"pipe", fs::file_type::fifo}, {"folder", fs::file_type::directory}};
    for (const auto& [kind, type] : kinds)
    {
        SCOPED_TRACE(kind);
        plant(kind, save + "/User");
        EXPECT_TRUE(Load().IsNull());
        DataFolder::S()->Sync();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot read"), HasSubstr("keeping it as")));
        EXPECT_EQ(fs::symlink_status(save + "/User.damaged").type(), type);
        SaveStore::S()->Write("User", 1);
        EXPECT_EQ(Load(), 1);
        fs::remove_all(save + "/User.damaged");
    }

    plant("link", save + "/User.tmp");
    SaveStore::S()->Write("User", 2);
    EXPECT_EQ(Load(), 2);
    EXPECT_EQ(File("../outside"), "precious");

    plant("link", temp.Path() + "/data/analytics.jsonl");
    EXPECT_FALSE(DataFolder::S()->Append("analytics.jsonl", "{}\n"));
    plant("pipe", temp.Path() + "/data/log");
    EXPECT_FALSE(DataFolder::S()->Append("log", "{}\n"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is a link"), HasSubstr("cannot write")));
    EXPECT_EQ(File("../outside"), "precious");
}

// Neither unlink nor rename can replace a folder, so one at a draft's name or at the file's own would stop every write
// of that file.
TEST_F(SaveStoreTest, AFolderInTheWayOfAWriteIsMovedAsideAsADamagedFileIs)
{
    namespace fs = std::filesystem;
    for (const std::string path : {"Save/User.tmp", "Save/User", "preferences.json.tmp", "clock.json.tmp"})
    {
        SCOPED_TRACE(path);
        const std::string file = path.substr(0, path.rfind(".tmp"));
        SaveStore::S()->Flush();
        fs::remove(temp.Path() + "/" + path);
        fs::create_directories(temp.Path() + "/" + path + "/inside");
        if (file == "Save/User")
        {
            SaveStore::S()->Write("User", 1);
            EXPECT_EQ(Load(), 1);
        }
        else
            EXPECT_TRUE(DataFolder::S()->Write(file, "{}"));
        EXPECT_TRUE(DataFolder::S()->Read(file));
        EXPECT_TRUE(fs::is_directory(temp.Path() + "/" + path + ".damaged/inside"));
        fs::remove_all(temp.Path() + "/" + path + ".damaged");
    }
}

// Likewise a file where the save's folder belongs. A link to a folder says where the player wants the save to lie.
TEST_F(SaveStoreTest, AFileWhereTheSaveFolderBelongsIsMovedAsideAndALinkToAFolderIsKept)
{
    namespace fs = std::filesystem;
    const std::string save = temp.Path() + "/Save", elsewhere = temp.Path() + "/elsewhere";
    SaveStore::S()->Flush();
    fs::remove_all(save);
    std::ofstream(save) << "in the way";
    SaveStore::S()->Write("User", 1);
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(File("Save.damaged"), "in the way");

    fs::remove_all(save);
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, save);
    SaveStore::S()->Write("User", 2);
    EXPECT_EQ(Load(), 2);
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_TRUE(fs::exists(elsewhere + "/User"));
}

TEST_F(SaveStoreTest, TheFolderIsNamedWithoutDots)
{
    for (const char* name : {"/C0/.", "/C0/", "/C0/Save/.."})
        EXPECT_EQ(DataFolder::Open(temp.Path() + name)->Locate("Save.replaced-1"), temp.Path() + "/C0/Save.replaced-1");
}

TEST_F(SaveStoreTest, TheLastThreeSetsAreKeptBeforeTheFilesAreReplaced)
{
    for (const int round : {1, 2, 3, 4})
    {
        SaveStore::S()->Write("User", round);
        if (round != 2)
            SaveStore::S()->Write("Shop", round);
        EXPECT_TRUE(SaveStore::S()->KeepSet({"User", "Shop", "Helper"}));
    }
    const auto kept = [](int set, const char* key) {
        const std::string text = File(fmt::format("Save.replaced-{}/{}", set, key));
        return SaveEncoding::Decode(text.substr(text.starts_with(mark) ? mark.size() : 0), "KEY").value_or(text);
    };
    EXPECT_EQ(kept(1, "User"), mark + "4");
    EXPECT_EQ(kept(2, "User"), mark + "3");
    EXPECT_EQ(kept(3, "User"), mark + "2");
    EXPECT_EQ(kept(3, "Shop"), mark + "1") << "a set keeps the files as they were";
    EXPECT_EQ(kept(1, "Helper"), "missing");
    EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-4"));
    EXPECT_THAT(SaveStore::S()->TakeKept(), testing::Each(testing::Field(&SaveStore::Kept::isSet, true)));
}

namespace
{
/// Takes that many steps (writes, moves and removals) and drops every later one, as a kill would.
class StepCut : public FilteredFolder
{
public:
    StepCut(std::shared_ptr<DataFolder> inner, int steps) : FilteredFolder(std::move(inner)), left(steps) {}

protected:
    bool Takes(std::string_view) override { return left-- > 0; }

private:
    int left;
};
} // namespace

// A kill while a set is being kept leaves the kept sets as they were, or with the new one whole.
TEST_F(SaveStoreTest, ASetCutShortIsNeverKeptHalfMade)
{
    const std::shared_ptr<DataFolder> disk = DataFolder::Shared();
    const auto kept = [](const char* key, int set = 1) {
        const std::string text = File(fmt::format("Save.replaced-{}/{}", set, key));
        return SaveEncoding::Decode(text.substr(text.starts_with(mark) ? mark.size() : 0), "KEY").value_or(text);
    };
    for (int cut = 0; cut < 8; ++cut)
    {
        SCOPED_TRACE(cut);
        for (const char* set : {"Save.replaced-1", "Save.replaced-2", "Save.replaced-3"})
            DataFolder::S()->Remove(set);
        for (const int round : {1, 2})
        {
            SaveStore::S()->Write("User", round);
            SaveStore::S()->Write("Shop", round);
            if (round == 1)
            {
                EXPECT_TRUE(SaveStore::S()->KeepSet({"User", "Shop"}));
            }
        }
        SaveStore::S()->Flush();
        DataFolder::Mount(std::make_shared<StepCut>(disk, cut));
        SaveStore::S()->KeepSet({"User", "Shop"});
        DataFolder::Mount(disk);
        // A kill between the moves leaves no first set, but the others stand.
        for (const int set : {1, 2, 3})
            EXPECT_EQ(kept("User", set), kept("Shop", set)) << "one set holds one save";
        EXPECT_TRUE(DataFolder::S()->Exists("Save.replaced-1") || DataFolder::S()->Exists("Save.replaced-2"));

        EXPECT_TRUE(SaveStore::S()->KeepSet({"User", "Shop"}));
        EXPECT_EQ(kept("Shop"), mark + "2");
        EXPECT_FALSE(DataFolder::S()->Exists("Save.keeping"));
    }
    SaveStore::S()->TakeKept();
}

TEST_F(SaveStoreTest, ASecondGameIsRefusedUntilTheFirstEnds)
{
    EXPECT_THROW(DataFolder::Open(temp.Path()), ContentError);
    DataFolder::Mount(DataFolder::InMemory());
    EXPECT_NO_THROW(DataFolder::Open(temp.Path()));
}

namespace
{
std::string Decoded(const std::optional<std::string>& file)
{
    const std::string text = file.value_or("missing");
    return SaveEncoding::Decode(text.substr(text.starts_with(mark) ? mark.size() : 0), "KEY").value_or(text);
}

/// A save on disk whose writer stops at its first step until released, and which notes every step.
class HeldWriter
{
public:
    HeldWriter()
    {
        DataFolder::Mount(DataFolder::Open(temp.Path(), [this](std::string_view step, std::string_view path) {
            std::unique_lock lock(mutex);
            steps.push_back(fmt::format("{} {}", step, path));
            released.notify_all();
            released.wait(lock, [this] { return !holding; });
        }));
        SaveStore::S()->Configure(true, "KEY");
    }

    /// Once the writer has taken up the first write.
    void AwaitFirstStep()
    {
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return !steps.empty(); });
    }

    /// Lets the writer go on.
    void Release()
    {
        {
            const std::scoped_lock lock(mutex);
            holding = false;
        }
        released.notify_all();
    }

    /// Whether the writer is still held after that long.
    bool HeldFor(std::chrono::seconds time)
    {
        std::unique_lock lock(mutex);
        return !released.wait_for(lock, time, [this] { return !holding; });
    }

    /// What a file of the records takes, step by step.
    static std::vector<std::string> StepsOf(const std::vector<std::string>& keys)
    {
        std::vector<std::string> all;
        for (const std::string& key : keys)
            for (const std::string& step : {"create Save/" + key + ".tmp", "sync Save/" + key + ".tmp",
                                            "rename Save/" + key, std::string("sync Save")})
                all.push_back(step);
        return all;
    }

    std::vector<std::string> steps;

private:
    const TempFolder temp;
    std::mutex mutex;
    std::condition_variable released;
    bool holding = true;
    // Last made, so that the run ends, and its writer with it, before what the writer's steps use.
    const RunScope run;
};
} // namespace

// The frame hands the write over and goes on; the writer's steps are the ones that a power cut cannot undo halfway.
TEST(SaveWriter, WritesBehindTheFrameInOrderAndEachFileInStepsThatSurviveAPowerCut)
{
    HeldWriter writer;
    SaveStore::S()->Write("User", 1);
    writer.AwaitFirstStep();
    SaveStore::S()->Write("Shop", 1);
    SaveStore::S()->Write("User", 2);
    SaveStore::S()->Write("User", 3);
    EXPECT_EQ(SaveStore::S()->ReadText("User"), "3") << "a read sees the last write";
    EXPECT_EQ(SaveStore::S()->ReadText("Shop"), "1");
    EXPECT_FALSE(DataFolder::S()->Exists("Save/User")) << "the write waits behind the frame";
    writer.Release();
    SaveStore::S()->Flush();

    EXPECT_EQ(writer.steps, HeldWriter::StepsOf({"User", "Shop", "User"}))
        << "in the order of the calls, and the last two writes of a record as one";
    EXPECT_EQ(Decoded(DataFolder::S()->Read("Save/User")), mark + "3");
}

// At the pace of simulated play, records are asked to be written far faster than a disk can take them. Each record
// then reaches the disk once with its newest content, and what was asked in between goes with it as one, so that the
// disk never holds a record without those asked before it.
TEST(SaveWriter, AWriterThatFallsBehindNeverHoldsTheFrameAndWritesEachRecordOnce)
{
    HeldWriter writer;
    // Were the frame to wait for the held writer, this lets it go on after a while, and the test fails.
    std::atomic<bool> timedOut = false;
    std::thread watchdog([&] {
        if (writer.HeldFor(std::chrono::seconds(10)))
        {
            timedOut = true;
            writer.Release();
        }
    });

    SaveStore::S()->Write("User", 0);
    writer.AwaitFirstStep();
    constexpr int rounds = 100;
    for (int round = 1; round <= rounds; ++round)
        for (const char* key : {"Shop", "Helper", "User"})
            SaveStore::S()->Write(key, round);
    EXPECT_FALSE(timedOut) << "the frame waited for the disk";
    EXPECT_EQ(SaveStore::S()->ReadText("Helper"), std::to_string(rounds));
    writer.Release();
    watchdog.join();
    SaveStore::S()->Flush();

    EXPECT_EQ(writer.steps, HeldWriter::StepsOf({"User", "Together.journal", "Shop", "Helper", "User"}))
        << "the first write, then the newest of each record, as one";
    for (const char* key : {"Shop", "Helper", "User"})
        EXPECT_EQ(Decoded(DataFolder::S()->Read(fmt::format("Save/{}", key))), mark + std::to_string(rounds));
    EXPECT_FALSE(DataFolder::S()->Exists("Save/Together.journal"));
}

namespace
{
/// Plays `before` and then `cut` in a child on the folder, and kills the child at write `step` of `cut`. True when
/// it was killed; a child that gets through `cut` ends of itself.
bool KilledAtWrite(const TempFolder& temp, int step, const std::function<void()>& before,
                   const std::function<void()>& cut)
{
    if (const pid_t child = fork(); child == 0)
    {
        const RunScope run;
        std::atomic<int> countdown = -1;
        DataFolder::Mount(DataFolder::Open(temp.Path(), [&](std::string_view, std::string_view) {
            if (countdown >= 0 && countdown-- == 0)
                raise(SIGKILL);
        }));
        SaveStore::S()->Configure(true, "KEY");
        before();
        SaveStore::S()->Flush();
        countdown = step;
        cut();
        SaveStore::S()->Flush();
        _exit(0);
    }
    else
    {
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
}
} // namespace

TEST(SaveWriter, AKillAtAnyStepOfAWriteLeavesTheOldFileOrTheNewOne)
{
    for (int step = 0; step < 4; ++step)
    {
        SCOPED_TRACE(step);
        const TempFolder temp;
        ASSERT_TRUE(KilledAtWrite(
            temp, step, [] { SaveStore::S()->Write("User", 1); }, [] { SaveStore::S()->Write("User", 2); }));
        const RunScope run;
        DataFolder::Mount(DataFolder::Open(temp.Path()));
        // Until the new name is in place the old file holds; from then on, the new one.
        EXPECT_EQ(Decoded(DataFolder::S()->Read("Save/User")), mark + (step < 3 ? "1" : "2"));
        SaveStore::S()->Configure(true, "KEY");
        SaveStore::S()->Write("User", 5);
        SaveStore::S()->Flush();
        EXPECT_EQ(Decoded(DataFolder::S()->Read("Save/User")), mark + "5") << "a draft left behind is no obstacle";
    }
}

// A kill anywhere among the writes of records changed together leaves all of them old or all new, once the next
// launch has read the journal.
TEST(SaveWriter, AKillAtAnyStepOfWritesMadeTogetherLeavesThemAllOldOrAllNew)
{
    constexpr int steps = 12;
    for (int step = 0; step <= steps; ++step)
    {
        SCOPED_TRACE(step);
        const TempFolder temp;
        const bool killed = KilledAtWrite(
            temp, step,
            [] {
                SaveStore::S()->Write("User", 1);
                SaveStore::S()->Write("Shop", 1);
            },
            [] {
                const SaveStore::Together together;
                SaveStore::S()->Write("User", 2);
                SaveStore::S()->Write("Shop", 2);
                SaveStore::S()->Write("User", 3);
            });
        ASSERT_EQ(killed, step < steps);
        const RunScope run;
        DataFolder::Mount(DataFolder::Open(temp.Path()));
        SaveStore::S()->Configure(true, "KEY");
        SaveStore::S()->Recover();
        SaveStore::S()->Flush();
        // The journal's own steps come first: until it has its name, nothing new is on file.
        const bool renewed = step >= 3;
        EXPECT_EQ(Decoded(DataFolder::S()->Read("Save/User")), mark + (renewed ? "3" : "1"));
        EXPECT_EQ(Decoded(DataFolder::S()->Read("Save/Shop")), mark + (renewed ? "2" : "1"));
        EXPECT_FALSE(DataFolder::S()->Exists("Save/Together.journal"));
    }
}

TEST_F(SaveStoreTest, AJournalThatTheGameDidNotWriteIsSetAsideAndNothingElseIsTouched)
{
    SaveStore::S()->Write("User", 1);
    const std::string bad[] = {"{", R"({"../Shop":"x"})", R"({"User":"not enciphered"})", "[]"};
    for (const std::string& journal : bad)
    {
        SCOPED_TRACE(journal);
        Plant("Save/Together.journal", journal);
        SaveStore::S()->Recover();
        EXPECT_EQ(Load(), 1);
        EXPECT_FALSE(DataFolder::S()->Exists("Save/Together.journal"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Together.journal")));
        EXPECT_THAT(SaveStore::S()->TakeKept(), ElementsAre(testing::Field(&SaveStore::Kept::isSet, false)));
    }
    EXPECT_FALSE(DataFolder::S()->Exists("Save/Shop"));
}
