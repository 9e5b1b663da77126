#include "core/app/GameManager.h"
#include "core/app/MonoScene.h"
#include "engine/time/GameTime.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/cloud/LoginManager.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace
{
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;
using testing::ElementsAre;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// A server that keeps one copy of one player's save.
class CloudSaveTest : public OnlineTest
{
protected:
    Reply Answer(const Request& request)
    {
        if (!faultyPath.empty() && request.path.ends_with(faultyPath))
            return faultyReply;
        if (request.method == "POST")
        {
            copy = request.fields.at("data");
            code = counting ? code + 1 : std::stoi(request.fields.at("code"));
        }
        const Json data = Json().Set("uid", uid).Set("version", version).Set("code", code).Set("data", copy);
        return {Json().Set("status", 200).Set("message", "OK").Set("data", data).Dump()};
    }

    void Connect(const std::string& url = {})
    {
        Settings::S()->cloudUrl = url.empty() ? server.Url() : url;
        Settings::S()->cloudPassword = "open.sésame";
    }

    /// Stores a copy whose player has reached the third level.
    void UploadFromAnotherDevice()
    {
        Settle();
        User()->Level = 2;
        User()->IncreaseCurrency(CurrencyType::Diamond, 321);
        User()->Save();
        // The other records catch up with the level when they are loaded.
        game->Relaunch();
        Connect();
        Settle();
        for (IDataSave* record : DataManager::Save->Records())
            record->Save();
        AppManager::Cloud->PostUserData();
        Settle();
        uploaded = game->State();
        Install();
    }

    /// Gives the stored copy's user record its own upload number, with the ids or without them.
    void RenumberCopy(int cloudVersion, bool withIds)
    {
        Json texts = Json::Parse(copy);
        Json user = Json::Parse(texts["User"].AsString());
        user.Set("CloudVersion", cloudVersion);
        if (!withIds)
            user.Set("uId", {}).Set("devicedId", {});
        copy = texts.Set("User", user.Dump()).Dump();
    }

    /// The copy of another device, uploaded before it had an uid, numbered 5 by itself and 9 by the server: the
    /// first sign-in takes it over a save of level 4.
    void TakeACopyThatTheServerNumbersAbove()
    {
        UploadFromAnotherDevice();
        RenumberCopy(5, false);
        code = 9;
        game->Frames(2);
        User()->Level = 4;
        User()->Save();
        Connect();
        AppManager::Login->Login();
        Settle();
        ASSERT_EQ(User()->Level, 2);
        ASSERT_EQ(SaveStore::S()->TakeKept().size(), 1u);
    }

    /// Launches on a device's own data folder, connected from the start or not, and lets the start-up run.
    void LaunchOn(const std::shared_ptr<DataFolder>& folder, bool connected)
    {
        Install(folder);
        if (connected)
            Connect();
        Settle();
    }

    /// What was asked for since the last call.
    std::vector<std::string> TakePaths()
    {
        std::vector<std::string> paths;
        for (const std::vector<Request> all = server.Requests(); taken < all.size(); ++taken)
            paths.push_back(all[taken].path.substr(all[taken].path.rfind('/')));
        return paths;
    }

    static bool IsWaiting() { return Screen::FindVisible("UIWaitting") != nullptr; }

    std::string copy;
    int code = 0;
    /// Whether the server numbers the uploads itself rather than keeping the number sent.
    bool counting = false;
    std::string version = BuildInfo::Version();
    std::string uid = "u7";
    std::string faultyPath;
    Reply faultyReply;
    Json uploaded;
    std::size_t taken = 0;
    LoopbackServer server{[this](const Request& request) { return Answer(request); }};
};

TEST_F(CloudSaveTest, WithoutAnAddressNothingIsAskedAndNothingWaits)
{
    for (int frame = 0; frame < 10; ++frame)
    {
        game->Frames();
        EXPECT_FALSE(IsWaiting());
    }
    AppManager::Cloud->PostUserData();
    EXPECT_TRUE(HttpClient::S()->IsIdle());
    EXPECT_EQ(User()->devicedId, "");
}

// {} is the port of the test server.
TEST_F(CloudSaveTest, TheCredentialsTravelInTheClearToThisMachineAlone)
{
    const struct
    {
        const char* url;
        bool sent;
        /// What the refusal names.
        const char* refused = "plain http";
    } cases[] = {
        {"http://192.0.2.1", false},
        {"192.0.2.1:{}", false},
        {"HTTP://example.org:80/x", false},
        {"http://127.0.0.1.example.org", false},
        {"http://[::ffff:192.0.2.1]", false},
        {"ftp://127.0.0.1:{}", false, "ftp://"},
        {"file:///srv/cloud", false, "file://"},
        {"http://[::1", false, "cannot be read"},
        {"https://192.0.2.1", true},
        {"http://127.0.0.1:{}", true},
        {"http://LocalHost:{}", true},
        {"127.0.0.1:{}/", true},
    };
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
    int requests = 0;
    // A request to an address that does not answer may fail while it is counted; its failure is no second request.
    const Log::Capture capture(
        [&](LogLevel, std::string_view line) {
            requests += line.starts_with("Cloud request ") && !line.starts_with("Cloud request failed");
        },
        true);
    for (const auto& [url, sent, refused] : cases)
    {
        SCOPED_TRACE(url);
        Install();
        Connect(fmt::format(fmt::runtime(url), port));
        requests = 0;
        game->Frames(5);
        AppManager::Cloud->PostUserData();
        EXPECT_EQ(requests, sent ? 2 : 0);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), sent ? 0u : 1u) << "the refusal is said once";
        if (!sent && !errors.empty())
        {
            EXPECT_THAT(errors.front(), testing::HasSubstr(refused));
        }
    }
}

TEST_F(CloudSaveTest, TheServerAndTheSignInSetNoTextLongerThanTheGameUses)
{
    uid = std::string(8 << 20, 'u');
    version = std::string(1 << 20, '1');
    Connect();
    Settings::S()->accountId = std::string(1000, 'g');
    Settings::S()->accountName = std::string(40, 'n') + std::string(20, 'e') + "\u00e9\u00e9\u00e9";
    Settings::S()->accountPicture = "https://example.org/" + std::string(5000, 'p');
    Settle();
    EXPECT_EQ(User()->uId, "");
    EXPECT_EQ(Preferences::S()->Get("AppVersion"), "");
    EXPECT_EQ(User()->googleId, "");
    EXPECT_EQ(User()->avatar, "");
    EXPECT_EQ(User()->name, std::string(40, 'n') + std::string(20, 'e') + "\u00e9\u00e9") << "cut between characters";
    SaveStore::S()->Flush();
    EXPECT_LT(DataFolder::S()->Size("Save/User"), 2000u);
}

TEST_F(CloudSaveTest, AnUploadIsRestoredIntoAnEmptyFolderWithoutATap)
{
    UploadFromAnotherDevice();
    Connect();
    Settle();

    EXPECT_EQ(Scene::S()->Name(), "Zone0_2");
    EXPECT_THAT(SaveStore::S()->TakeKept(), testing::IsEmpty()) << "a new player has lost nothing to hear of";
    const Json restored = game->State();
    for (const auto& [key, record] : uploaded.AsObject())
    {
        if (!record.IsObject())
            continue;
        for (const auto& [member, value] : record.AsObject())
        {
            const bool stampedAtLoad = member == "CheckInTime" || member == "LastTimeOut";
            EXPECT_TRUE(stampedAtLoad || restored[key][member] == value) << key << "." << member;
        }
    }

    game->Relaunch();
    Connect();
    TakePaths();
    Settle();
    EXPECT_EQ(User()->Level, 2);
    EXPECT_THAT(TakePaths(), ElementsAre("/version")) << "a copy that is no newer is left alone";
}

TEST_F(CloudSaveTest, TheWireFieldsAreExactAndNoSecretIsLogged)
{
    std::string log;
    const Log::Capture capture([&](LogLevel, std::string_view line) { log += line; }, true);
    Connect();
    Settings::S()->accountId = "g1";
    Settings::S()->accountName = "Ann & Bo";
    Settle();
    AppManager::Cloud->PostUserData();
    Settle();

    const std::vector<Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string device = User()->devicedId;
    EXPECT_THAT(device, testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(requests[0].method + requests[0].path, "GET/api/v1/user_data/version");
    EXPECT_EQ(requests[0].query,
              "uid=&device_id=" + device + "&google_id=g1&name=Ann%20%26%20Bo&platform=Linux&version=" + version);
    EXPECT_EQ(requests[1].method + requests[1].path, "POST/api/v1/user_data/set");
    EXPECT_THAT(requests[1].body, testing::StartsWith("uid=u7&device_id=" + device +
                                                      "&googlde_id=g1&name=Ann%20%26%20Bo&data=%7B%22General%22"));
    EXPECT_THAT(requests[1].body, testing::EndsWith("%7D&platform=Linux&code=1&version=" + version));
    EXPECT_EQ(Json::Parse(copy).AsObject().size(), 25u);
    EXPECT_EQ(Json::Parse(Json::Parse(copy)["User"].AsString())["CloudVersion"].AsInteger(), 1);
    for (const Request& request : requests)
        EXPECT_EQ(request.authorization, "Basic YWRtaW46b3Blbi5z6XNhbWU=");
    EXPECT_THAT(log, testing::Not(testing::AnyOf(testing::HasSubstr("YWRtaW46"), testing::HasSubstr("open.s"))));
}

TEST_F(CloudSaveTest, EveryFailureLeavesTheSaveWholeAndTheGamePlayable)
{
    UploadFromAnotherDevice();
    const std::string sound = Answer({}).body;
    const std::pair<const char*, Reply> cases[] = {
        {"refused", {}},
        {"/version", {sound, 200, Fault::Silence}},
        {"/version", {sound, 401}},
        {"/version", {"<html>"}},
        {"/version", {R"({"status":200})"}},
        {"/get", {sound, 200, Fault::Silence}},
        {"/get", {sound, 500}},
        {"/get", {sound, 200, Fault::Truncation}},
        {"/get", {sound.substr(0, sound.size() / 2)}},
        {"/get", {"[]"}},
        {"/get", {R"({"status":403,"data":{"code":9,"data":"{}"}})"}},
        {"/get", {R"({"status":200,"data":{"code":9,"data":"{\"User\":"}})"}},
        {"/get", {R"({"status":200,"data":{"code":0,"data":"{}"}})"}},
    };
    for (const auto& [path, reply] : cases)
    {
        SCOPED_TRACE(fmt::format("{} {} {:.60}", path, reply.status, reply.body));
        faultyPath = path;
        faultyReply = reply;
        Install();
        Connect(faultyPath == "refused" ? LoopbackServer::DeadUrl() : "");
        if (reply.fault == Fault::Silence)
            HttpClient::S()->longestTimeout = 0.3f;
        Settle();
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(Scene::S()->Name(), "Splash");
        game->Relaunch();
        game->EnterGame();
        EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
    }
}

TEST_F(CloudSaveTest, ACopyOfNothingIsRefusedAndTheSaveItReplacesIsKeptAside)
{
    UploadFromAnotherDevice();
    const std::string sound = copy;
    game->Frames(2);
    const auto play = [&](int level) {
        User()->Level = level;
        User()->Save();
    };
    const auto keptLevel = [](int set) {
        const std::string text = DataFolder::S()->Read(fmt::format("Save.replaced-{}/User", set)).value_or("");
        return Json::Parse(text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0))["Level"];
    };
    play(4);
    Connect();

    for (const char* nothing : {"{}", R"({"key":"User"})", R"({"Level":)", "[]"})
    {
        SCOPED_TRACE(nothing);
        Json texts;
        for (const IDataSave* record : DataManager::Save->Records())
            texts.Set(record->Key(), nothing);
        copy = texts.Dump();
        ++code;
        AppManager::Login->Login();
        Settle();
        EXPECT_EQ(User()->Level, 4);
        EXPECT_EQ(Scene::S()->Name(), "Splash");
        EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-1"));
        TakeErrors();
    }

    copy = sound;
    for (const int level : {11, 12, 13, 14})
    {
        play(level);
        ++code;
        AppManager::Login->Login();
        Settle();
        EXPECT_EQ(User()->Level, 2);
        EXPECT_EQ(Scene::S()->Name(), "Zone0_2");
        const std::vector<SaveStore::Kept> kept = SaveStore::S()->TakeKept();
        ASSERT_EQ(kept.size(), 1u) << "the player is to hear where the save went";
        EXPECT_EQ(kept[0].folder, "Save.replaced-1");
    }
    EXPECT_EQ(keptLevel(1), 14);
    EXPECT_EQ(keptLevel(2), 13);
    EXPECT_EQ(keptLevel(3), 12);
    EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-4"));
}

// The server's code stays above the copy's own number, as when it counts the uploads itself, or when the copy was
// uploaded before the server had given an uid.
TEST_F(CloudSaveTest, ACopyIsTakenOnceThoughTheServerCountsAboveIt)
{
    ASSERT_NO_FATAL_FAILURE(TakeACopyThatTheServerNumbersAbove());
    EXPECT_EQ(User()->CloudVersion, 9);

    double diamonds = User()->Currency.Get(CurrencyType::Diamond);
    for (int launch = 0; launch < 3; ++launch)
    {
        SCOPED_TRACE(launch);
        diamonds += 50;
        User()->IncreaseCurrency(CurrencyType::Diamond, 50);
        User()->Save();
        game->Relaunch();
        Connect();
        TakePaths();
        Settle();
        EXPECT_THAT(TakePaths(), ElementsAre("/version"));
        EXPECT_EQ(User()->Currency.Get(CurrencyType::Diamond), diamonds) << "what was played is kept";
        EXPECT_EQ(Scene::S()->Name(), "Splash") << "the game is left alone";
        EXPECT_THAT(SaveStore::S()->TakeKept(), testing::IsEmpty());
    }
    EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-2"));
}

// Nothing is played between the launches, while the launch itself gives the save the ids that the copy lacks.
TEST_F(CloudSaveTest, ACopyTakenAlreadyReplacesNothingAtTheNextLaunches)
{
    ASSERT_NO_FATAL_FAILURE(TakeACopyThatTheServerNumbersAbove());

    for (int launch = 0; launch < 3; ++launch)
    {
        SCOPED_TRACE(launch);
        ++code;
        game->Relaunch();
        Connect();
        TakePaths();
        Settle();
        EXPECT_THAT(TakePaths(), ElementsAre("/version", "/get"));
        EXPECT_EQ(Scene::S()->Name(), "Splash") << "the game is left alone";
        EXPECT_THAT(SaveStore::S()->TakeKept(), testing::IsEmpty());
        EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-2"));
        EXPECT_EQ(User()->CloudVersion, code) << "the copy counts as taken";
    }
    const std::string text = DataFolder::S()->Read("Save.replaced-1/User").value_or("");
    EXPECT_EQ(Json::Parse(text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0))["Level"], 4)
        << "the player's own save is still kept";
}

// Two devices upload to a server that numbers the uploads itself: each copy is taken once, and a device never takes
// back its own upload over what it played after it.
TEST_F(CloudSaveTest, TwoDevicesUploadingToACountingServerLoseNoPlay)
{
    counting = true;
    const std::shared_ptr<DataFolder> first = DataFolder::InMemory();
    const std::shared_ptr<DataFolder> second = DataFolder::InMemory();
    const auto play = [](double won) {
        User()->IncreaseCurrency(CurrencyType::Diamond, won);
        User()->Save();
    };
    double start = 0;
    const auto won = [&start] { return User()->Currency.Get(CurrencyType::Diamond) - start; };
    const auto sets = [] {
        int count = 0;
        while (DataFolder::S()->Exists(fmt::format("Save.replaced-{}", count + 1)))
            ++count;
        return count;
    };

    LaunchOn(first, true);
    start = User()->Currency.Get(CurrencyType::Diamond);
    play(100);
    AppManager::Cloud->PostUserData();
    Settle();
    ASSERT_EQ(code, 1);

    // The second device plays offline, and uploads before it has seen the first one's copy.
    LaunchOn(second, false);
    play(200);
    Connect();
    AppManager::Cloud->PostUserData();
    Settle();
    ASSERT_EQ(code, 2);
    const std::string fromSecond = copy;

    LaunchOn(first, true);
    ASSERT_EQ(won(), 200) << "the newer copy is taken";
    ASSERT_EQ(sets(), 1);
    play(7);
    LaunchOn(first, true);
    EXPECT_EQ(won(), 207) << "and only once";
    EXPECT_EQ(sets(), 1);

    LaunchOn(second, true);
    EXPECT_EQ(won(), 200);
    EXPECT_EQ(sets(), 0) << "its own copy replaces nothing";

    // While the first device plays, the second one's copy arrives again and is counted.
    LaunchOn(first, true);
    ++code;
    copy = fromSecond;
    play(5);
    AppManager::Cloud->PostUserData();
    Settle();
    ASSERT_EQ(code, 4);
    play(3);
    LaunchOn(first, true);
    EXPECT_EQ(won(), 215) << "what was played after the upload is kept";
    EXPECT_EQ(sets(), 1);
}

TEST_F(CloudSaveTest, TheGameGoesOnWhileTheServerIsSilent)
{
    faultyPath = "/version";
    faultyReply.fault = Fault::Silence;
    Connect();
    game->Frames(10);
    EXPECT_TRUE(IsWaiting());
    game->EnterGame();
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
    EXPECT_FALSE(HttpClient::S()->IsIdle());
}

TEST_F(CloudSaveTest, AHostileKeyWritesNowhereElse)
{
    code = 1;
    copy = Json()
               .Set("User", R"({"key":"../preferences.json","Level":2,"CloudVersion":1})")
               .Set("Tutorial", R"({"key":"User","CurTut":1})")
               .Dump();
    Connect();
    Settle();
    EXPECT_FALSE(DataFolder::S()->Exists("Save/../preferences.json"));
    game->Relaunch();
    Settle();
    EXPECT_EQ(User()->Level, 2);
    EXPECT_EQ(game->State()["User"]["key"].AsString(), "User");
}

TEST_F(CloudSaveTest, ALateRestoreBringsThePlayerBackFromAnywhereOnce)
{
    UploadFromAnotherDevice();
    game->EnterGame();
    AppManager::Login->Login();
    Settle();

    GameManager::S()->Mode = GameMode::Universe;
    MonoScene::S()->LoadAsync("Moon");
    GameTime::SetScale(0);
    Connect();
    Settings::S()->accountId = "g2";
    TakePaths();
    AppManager::Login->Login();
    Settle();

    EXPECT_THAT(TakePaths(), ElementsAre("/version", "/get"));
    EXPECT_EQ(Scene::S()->Name(), "Zone0_2");
    EXPECT_EQ(GameManager::S()->Mode, GameMode::Normal);
    EXPECT_EQ(GameTime::Scale(), 1);
    EXPECT_EQ(User()->googleId, "g2");

    MonoScene::S()->LoadAsync("Zone0_0");
    game->Frames(5);
    EXPECT_EQ(Scene::S()->Name(), "Zone0_2");
    MonoScene::S()->Active(0);
    game->Frames(5);
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
}

TEST_F(CloudSaveTest, ACopyFromANewerGameIsNeitherTakenNorOverwritten)
{
    UploadFromAnotherDevice();
    version = "999.0";
    TakePaths();
    Connect();
    Settle();
    AppManager::Cloud->PostUserData();
    Settle();
    EXPECT_THAT(TakePaths(), ElementsAre("/version"));
    EXPECT_EQ(User()->uId, "u7");
    EXPECT_EQ(User()->CloudVersion, 0);
}

TEST(CloudVersions, CompareByNumber)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10.0", "1.9.0", true},  {"1.9.0", "1.10.0", false}, {"1.0.0", "1.0.0", false}, {"1.0.0", "1.0", false},
        {"1.0.0.1", "1.0.0", true}, {"1.0.b", "1.0.a", true},   {"", "1.0.0", false}};
    for (const auto& [version, than, newer] : cases)
        EXPECT_EQ(CloudSaveManager::IsNewerVersion(version, than), newer) << version << " " << than;
}
} // namespace
