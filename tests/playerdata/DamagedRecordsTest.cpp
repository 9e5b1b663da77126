#include "bot/Bot.h"
#include "engine/scene/Scene.h"
#include "platform/BuildInfo.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/SaveEncoding.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "script/Driver.h"
#include "script/TempFolder.h"
#include "support/ErrorTrap.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

using testing::HasSubstr;

namespace
{
using Texts = std::map<std::string, std::string, std::less<>>;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

AppSetup SetupOn(std::shared_ptr<DataFolder> folder)
{
    const std::string source = BuildInfo::SourceDir();
    return {
        .content = {source + "/content", source + "/tests/content"}, .data = std::move(folder), .readSettings = false};
}

/// The record files of a player in the middle of zone 2 who has played a side map too, as JSON texts by key.
const Texts& MidwaySave()
{
    static const Texts texts = [] {
        Driver game(SetupOn(DataFolder::InMemory()), VirtualClock().Trusted());
        game.StartEvent("Farm");
        game.StartAt("Zone2_4");
        Bot(game).PlayFor(30);
        game.StartAt("Farm");
        Bot(game).PlayFor(15);
        Texts files;
        for (const IDataSave* record : DataManager::Save->Records())
            files[record->Key()] = DatasaveManager::GetFileRawData(record->Key());
        return files;
    }();
    return texts;
}

/// Every value of `json`, and every name inside a record's maps, changed by `change`; the record's own members keep
/// their names, or the damage would only hide them.
Json Changed(const Json& json, const std::function<Json(const Json&)>& change,
             const std::function<std::string(const std::string&)>& rename = {}, int depth = 0)
{
    if (json.IsArray())
    {
        Json::Array items;
        for (const Json& item : json.AsArray())
            items.push_back(Changed(item, change, rename, depth + 1));
        return items;
    }
    if (json.IsObject())
    {
        Json::Members members;
        for (const auto& [name, member] : json.AsObject())
            members.emplace_back(rename && depth > 0 ? rename(name) : name, Changed(member, change, rename, depth + 1));
        return members;
    }
    return change(json);
}

/// Well-formed nonsense: the text of a record that no play could have written.
using Nonsense = std::function<Json(const Json& record)>;

const std::pair<const char*, Nonsense> nonsense[] = {
    {"nulls", [](const Json& record) { return Changed(record, [](const Json&) { return Json(); }); }},
    {"huge numbers",
     [](const Json& record) {
         return Changed(record, [](const Json& value) {
             return !value.IsNumber() ? value : value == Json(value.AsDouble()) ? Json(1e300) : Json(0x7fffffff);
         });
     }},
    {"negative numbers",
     [](const Json& record) {
         return Changed(record, [](const Json& value) {
             return !value.IsNumber() ? value : value == Json(value.AsDouble()) ? Json(-1e300) : Json(-0x7fffffff);
         });
     }},
    {"unknown names",
     [](const Json& record) {
         return Changed(
             record, [](const Json& value) { return value.IsString() ? Json("Nope") : value; },
             [](const std::string& name) { return name == "Key" || name == "Value" ? name : "Nope"; });
     }},
    {"unknown numbers",
     [](const Json& record) {
         return Changed(
             record,
             [](const Json& value) {
                 return value.IsString() ? Json("-7") : value.IsNumber() && !value.IsBool() ? Json(9999) : value;
             },
             [](const std::string& name) { return name == "Key" || name == "Value" ? name : "99"; });
     }},
    {"wrong types",
     [](const Json& record) {
         return Changed(record, [](const Json& value) {
             return value.IsString() ? Json(7) : value.IsNull() ? Json(Json::Array()) : Json(value.Dump());
         });
     }},
    {"empty lists and maps",
     [](const Json& record) {
         Json::Members members;
         for (const auto& [name, member] : record.AsObject())
             members.emplace_back(name, member.IsArray()    ? Json(Json::Array())
                                        : member.IsObject() ? Json(Json::Members())
                                                            : member);
         return Json(members);
     }},
};

/// The same bytes in every run.
std::string Garbage()
{
    std::mt19937 random(7);
    std::string bytes(300, '\0');
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
    return bytes;
}

/// The midway save's text of that record, read as JSON.
Json RecordOf(const std::string& key)
{
    const std::string& text = MidwaySave().at(key);
    return text.empty() ? Json(Json::Members()) : Json::Parse(text);
}

using Damages = std::vector<std::pair<std::string, std::string>>;

/// Every way of damaging that record, named; `write` turns the text of a record into what its file holds.
Damages DamagesOf(const std::string& key, const std::function<std::string(const std::string&)>& write)
{
    const Json record = RecordOf(key);
    const std::string whole = write(record.Dump());
    Damages damages = {{"truncated", whole.substr(0, whole.size() / 2)}, {"emptied", ""}, {"garbage", Garbage()}};
    for (const auto& [name, change] : nonsense)
        damages.emplace_back(name, write(change(record).Dump()));
    return damages;
}

/// Tries the game on each damage in turn, and stops at the first that breaks it.
void TryEach(const Damages& damages, const std::function<void(const std::string&)>& attempt)
{
    for (const auto& [name, bytes] : damages)
    {
        SCOPED_TRACE(name);
        attempt(bytes);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

std::string NameOf(const testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

/// The key of the record that a parameter damages.
std::vector<std::string> Keys()
{
    return {"General",
            "Time",
            "TimeUniverse",
            "Tutorial",
            "Universe",
            "User",
            "Multiplier",
            "MultiplierUniverse",
            "Human",
            "HumanUniverse",
            "Special",
            "Collection",
            "Upgrade",
            "UpgradeUniverse",
            "Machine",
            "MachineUniverse",
            "AchievementLotto",
            "MerchantLotto",
            "DailyLotto",
            "Rookie",
            "Helper",
            "Farm",
            "Shop",
            "RemoteConfig",
            "Chest"};
}

bool IsSideMapRecord(std::string_view key)
{
    return key.ends_with("Universe") || key == "Farm";
}

/// Plays on from where the game has put the player, on the side map too when the record belongs there, then quits,
/// comes back and plays a little more.
void PlayOn(Driver& game, std::string_view key)
{
    ASSERT_THAT(Scene::S()->Name(), testing::StartsWith("Zone"));
    Bot(game).PlayFor(5);
    if (IsSideMapRecord(key))
    {
        game.StartAt("Farm");
        Bot(game).PlayFor(5);
    }
    game.Relaunch(2);
    game.EnterGame();
    Bot(game).PlayFor(3);
}

/// One record of the midway save damaged, on disk, and the game launched on it.
class DamagedOnDisk : public ErrorTrap, public testing::WithParamInterface<std::string>
{
protected:
    /// Writes the midway save as the game does, enciphered, with `bytes` as the damaged record's file.
    void Lay(const std::string& bytes)
    {
        folder.emplace();
        std::filesystem::create_directories(folder->Path() + "/Save");
        for (const auto& [key, text] : MidwaySave())
            if (!text.empty())
                Put(key, key == GetParam() ? bytes : Enciphered(text));
        if (MidwaySave().at(GetParam()).empty())
            Put(GetParam(), bytes);
    }

    static std::string Enciphered(std::string_view json)
    {
        const std::string content = std::string(byteOrderMark).append(json);
        return std::string(byteOrderMark).append(SaveEncoding::Encode(content, Settings().savePassword));
    }

    void Put(const std::string& key, const std::string& bytes) const
    {
        std::ofstream(folder->Path() + "/Save/" + key, std::ios::binary) << bytes;
    }

    /// The game starts, says why a record starts anew and keeps its file aside, and plays on.
    void Launch(const std::string& bytes)
    {
        Driver game(SetupOn(DataFolder::Open(folder->Path())), VirtualClock().Trusted().AddDays(1));
        game.EnterGame();
        const std::vector<std::string> errors = TakeErrors();
        for (const std::string& error : errors)
            EXPECT_THAT(error, HasSubstr("Save/" + GetParam() + ": ")) << "only the damaged record may complain";
        if (!errors.empty())
        {
            EXPECT_EQ(DataFolder::S()->Read("Save/" + GetParam() + ".damaged"), bytes) << "its file must be kept";
        }
        PlayOn(game, GetParam());
    }

    std::optional<TempFolder> folder;
};

TEST_P(DamagedOnDisk, TheGameStartsKeepsTheFileAndPlaysOn)
{
    Damages damages = DamagesOf(GetParam(), Enciphered);
    damages.emplace_back("not enciphered", RecordOf(GetParam()).Dump());
    TryEach(damages, [this](const std::string& bytes) {
        Lay(bytes);
        Launch(bytes);
    });
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedOnDisk, testing::ValuesIn(Keys()), NameOf);

/// One record of the midway save damaged in the journal that a kill left, beside a sound change of another record.
class DamagedInAJournal : public DamagedOnDisk
{
protected:
    /// Either the journal is taken whole, as a file that loads, or it is set aside whole: never is one entry written
    /// and the other set aside, nor a record's file replaced by what does not load.
    void Recover(const std::string& json)
    {
        const std::string other = GetParam() == "User" ? "Helper" : "User";
        const std::string member = other == "User" ? "rank" : "Free";
        Lay(Enciphered(MidwaySave().at(GetParam())));
        if (MidwaySave().at(GetParam()).empty())
            std::filesystem::remove(folder->Path() + "/Save/" + GetParam());
        Json changed = RecordOf(other);
        changed.Set(member, 7);
        const Json journal = Json().Set(other, Enciphered(changed.Dump())).Set(GetParam(), Enciphered(json));
        std::ofstream(folder->Path() + "/" + std::string(SaveStore::journal), std::ios::binary) << journal.Dump();

        Driver game(SetupOn(DataFolder::Open(folder->Path())), VirtualClock().Trusted().AddDays(1));
        game.Frames(2);
        TakeErrors();
        EXPECT_FALSE(DataFolder::S()->Exists("Save/" + GetParam() + ".damaged"))
            << "the journal wrote what does not load";
        const bool taken = !DataFolder::S()->Exists("Save/Together.journal.damaged");
        EXPECT_EQ(Json::Parse(SaveStore::S()->ReadText(other))[member] == Json(7), taken)
            << "the journal was taken in part";
    }
};

TEST_P(DamagedInAJournal, IsTakenWholeOrSetAsideWhole)
{
    TryEach(DamagesOf(GetParam(), [](const std::string& text) { return text; }),
            [this](const std::string& json) { Recover(json); });
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedInAJournal, testing::ValuesIn(Keys()), NameOf);

/// One record of a cloud copy damaged, downloaded into a new installation.
class DamagedInTheCloud : public ErrorTrap, public testing::WithParamInterface<std::string>
{
protected:
    LoopbackServer::Reply Answer(const LoopbackServer::Request&) const
    {
        const Json data =
            Json().Set("uid", "u1").Set("version", BuildInfo::Version()).Set("code", 1000).Set("data", copy);
        return {Json().Set("status", 200).Set("data", data).Dump()};
    }

    /// The copy comes down at the start, replaces the save and opens its level; then the game plays on offline.
    void Restore(const std::string& text)
    {
        Json texts;
        for (const auto& [key, sound] : MidwaySave())
            texts.Set(key, key == GetParam() ? text : sound);
        copy = texts.Dump();

        Driver game(SetupOn(DataFolder::InMemory()), VirtualClock().Trusted().AddDays(1));
        Settings::S()->cloudUrl = server.Url();
        // The server answers in its own time, so the frames wait for it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Scene::S()->Name().starts_with("Zone") || !HttpClient::S()->IsIdle())
        {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the copy never came";
            game.Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, HasSubstr("Load raw data Failed")) << "only the damaged record may complain";
        PlayOn(game, GetParam());
    }

    std::string copy;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Answer(request); }};
};

TEST_P(DamagedInTheCloud, TheCopyIsTakenOrRefusedAndTheGamePlaysOn)
{
    TryEach(DamagesOf(GetParam(), [](const std::string& text) { return text; }),
            [this](const std::string& text) { Restore(text); });
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedInTheCloud, testing::ValuesIn(Keys()), NameOf);
} // namespace
