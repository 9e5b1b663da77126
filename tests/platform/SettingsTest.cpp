/*
 * Loads settings.json from a temporary folder made for each test and checks what reaches the
 * shared Settings object, or which ContentError comes out instead. Since that object and the
 * environment belong to the whole process, each test loads its own file before it looks at the
 * result. The last test uses no folder and checks which addresses Desktop agrees to open.
 */
#include "platform/Settings.h"

#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Log.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gmock/gmock.h>

namespace
{
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SettingsTest : public testing::Test
{
protected:
    // mkdtemp fills in the six X in the string's own buffer, so folder names the real directory
    // from here on.
    SettingsTest() { EXPECT_TRUE(mkdtemp(folder.data())); }
    ~SettingsTest() override { fs::remove_all(folder); }

    void Load(const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(folder + "/settings.json") << text;
        Settings::S()->Load(folder);
    }

    std::string folder = fs::temp_directory_path() / "bistro-settings-XXXXXX";
    RunScope run;
};

TEST_F(SettingsTest, TheEnvironmentOverridesTheFileWhichIsMadePrivate)
{
    setenv("BISTRO_CLOUD_PASSWORD", "outer", 1);
    Load(R"({"cloud_url": "https://example.org", "cloud_password": "inner"})");
    unsetenv("BISTRO_CLOUD_PASSWORD");

    EXPECT_EQ(Settings::S()->cloudUrl, "https://example.org");
    EXPECT_EQ(Settings::S()->cloudPassword, "outer");
    EXPECT_EQ(Settings::S()->cloudUser, "admin");
    // A new file usually gets wider permissions from the umask, so the exact match shows that Load
    // narrowed them.
    EXPECT_EQ(fs::status(folder + "/settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, ABrokenFileIsOneLineThatGivesAwayNoPassword)
{
    // The first text breaks off inside the password, where a parser would be tempted to quote it.
    const std::pair<const char*, const char*> cases[] = {{"{\n\"cloud_password\": \"hunter2\n}", "line "},
                                                         {"[]", "expected an object"},
                                                         {R"({"cloud_pasword": "hunter2"})", "cloud_pasword"},
                                                         {R"({"cloud_url": 7})", "cloud_url"}};
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(([this, &text = text] { Load(text); }),
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("settings.json"), HasSubstr(expected),
                                                               Not(HasSubstr("hunter2")), Not(HasSubstr("\n")))));
}

TEST_F(SettingsTest, AFileThatIsNotPlainIsRefusedAndLeftAsItIs)
{
    const std::string outside = folder + "/outside", path = folder + "/settings.json";
    std::ofstream(outside) << R"({"cloud_password": "inner"})";
    // The read bit for others is the marker: narrowing permissions through the link would clear
    // it.
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink(outside, path);
    EXPECT_THAT([this] { Settings::S()->Load(folder); }, testing::ThrowsMessage<ContentError>(HasSubstr("a link")));
    EXPECT_EQ(fs::status(outside).permissions() & fs::perms::others_read, fs::perms::others_read);

    fs::remove(path);
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be known
    // before a blocking read.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_THAT([this] { Settings::S()->Load(folder); },
                testing::ThrowsMessage<ContentError>(HasSubstr("not a plain")));
}

TEST(Desktop, OpensOnlyLinks)
{
    const RunScope run;
    const Log::Capture quiet([](LogLevel, std::string_view) {});
    for (const char* address : {"", "--help://", "/bin/sh", "https://example.org/?a=$(b)"})
        Desktop::S()->OpenLink(address);
    EXPECT_THAT(Desktop::S()->OpenedLinks(), testing::ElementsAre("https://example.org/?a=$(b)"));
}
} // namespace
