#include "fuzz/Feeds.h"
#include "platform/BuildInfo.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
/// Every input that a fuzz target kept, the seeds and whatever once broke a reader among them.
void FeedCorpus(const std::string& target, void (*feed)(std::string_view))
{
    const std::filesystem::path folder = BuildInfo::SourceDir() + "/tests/fuzz/corpus/" + target;
    int fed = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(feed(bytes.str()));
        ++fed;
    }
    EXPECT_GT(fed, 0);
}
} // namespace

TEST(FuzzReplay, TheSaveFileReaderTakesEveryKeptInput)
{
    FeedCorpus("save-file", &Feeds::SaveFile);
}

TEST(FuzzReplay, TheCloudAnswerReaderTakesEveryKeptInput)
{
    FeedCorpus("cloud-answer", &Feeds::CloudAnswer);
}
