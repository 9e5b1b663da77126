/*
 * Replays the kept fuzz inputs as ordinary tests. Two tests hand the files of a corpus folder to
 * the matching feed function and want no exception. The third goes on into the records of a
 * running game: it picks a record and a text from the bytes, restores them as a cloud copy, and
 * has the record read back what it writes. One game serves all the inputs of that test, so a round
 * that reached a record ends by renewing the records and restoring an empty copy.
 */
#include "fuzz/Feeds.h"
#include "platform/BuildInfo.h"
#include "platform/JsonMapping.h"
#include "platform/SaveEncoding.h"
#include "platform/Settings.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
std::string Contents(const std::filesystem::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::filesystem::path Corpus(const std::string& target)
{
    return BuildInfo::SourceDir() + "/tests/fuzz/corpus/" + target;
}

/// Every input that a fuzz target kept, the seeds and whatever once broke a reader among them.
void FeedCorpus(const std::string& target, void (*feed)(std::string_view))
{
    // Counted so that an empty folder fails instead of passing with nothing read.
    int fed = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(Corpus(target)))
    {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(feed(Contents(entry.path())));
        ++fed;
    }
    EXPECT_GT(fed, 0);
}

/// The game, with its save loaded, for the readers' inputs to go further: into the records and their repairs.
class FuzzReplayInRecords : public GameTest
{
protected:
    FuzzReplayInRecords() { game.Frames(2); }

    /// The text arrives as a cloud copy does, which replaces the record, repairs all of them and writes them.
    static void Restore(IDataSave& record, const std::string& text)
    {
        UserDataCloud copy;
        // Only the member under the record's key gets the text; the others stay as a new copy has
        // them.
        ForEachMember(copy, [&](std::string_view key, std::string& member) {
            if (key == record.Key())
                member = text;
        });
        DataManager::Save->OverwriteCurrentUserData(copy);
    }
};
} // namespace

TEST(FuzzReplay, TheSaveFileReaderTakesEveryKeptInput)
{
    FeedCorpus("save-file", &Feeds::SaveFile);
}

TEST(FuzzReplay, TheCloudAnswerReaderTakesEveryKeptInput)
{
    FeedCorpus("cloud-answer", &Feeds::CloudAnswer);
}

TEST_F(FuzzReplayInRecords, EveryRecordTakesOrRefusesWhatTheReadersKeptAndWritesWhatItReadsAgain)
{
    const std::vector<IDataSave*> records = DataManager::Save->Records();
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(Corpus("save-file")))
    {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = Contents(entry.path());
        if (bytes.empty())
            continue;
        // One byte makes both choices: the remainder picks the record and the top bit says whether
        // the rest is enciphered. With ten records, 0x83 is 131, so record 1 and enciphered.
        // Without the unsigned cast, a negative char would spoil the index.
        const auto choice = static_cast<unsigned char>(bytes.front());
        IDataSave& record = *records[choice % records.size()];
        const std::string_view rest = std::string_view(bytes).substr(1);
        const std::optional<std::string> text =
            choice & 0x80 ? SaveEncoding::Decode(rest, Settings::S()->savePassword) : std::string(rest);
        // A text that cannot be deciphered has nothing to restore.
        if (!text)
            continue;
        Restore(record, *text);
        // A record may refuse the text, but no other error may be logged on the way.
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::StartsWith("Load raw data Failed"));
        // Whether the text was taken or refused, the record must be able to read its own output.
        EXPECT_NO_THROW(record.Replace(Json::Parse(record.Dump().Dump())));
        for (IDataSave* each : records)
            each->Renew();
        DataManager::Save->OverwriteCurrentUserData({});
    }
}
