/*
 * Changes save records through the live objects, the store or the files, launches the game again
 * and checks what was kept, repaired or set aside. The tests compare three views of a record: its
 * members in memory, the JSON it dumps and the text on file. Most of them run on the fixture's
 * default setup, while those that damage files, leave a journal or fill the disk use a real
 * folder. Time passes through the argument of Relaunch, in hours, and the lines that a bad record
 * logs are collected with TakeErrors.
 */
#include "core/config/Constant.h"
#include "engine/scene/Scene.h"
#include "platform/DataFolder.h"
#include "platform/SaveEncoding.h"
#include "platform/Settings.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/SaveTest.h"
#include "script/Screen.h"
#include "script/TempFolder.h"
#include "support/FullDisk.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using DatasaveManagerTest = SaveTest;

// TempFolder is the first base because bases are built in order: its path must exist before
// SaveTest's constructor receives it, and the folder must outlive the game that SaveTest runs. As
// a member it would be built too late.
class SaveOnDiskTest : private TempFolder, public SaveTest
{
protected:
    SaveOnDiskTest() : SaveTest(OnDisk(Path())) {}

private:
    static AppSetup OnDisk(const std::string& folder)
    {
        AppSetup setup = DefaultSetup();
        setup.data = DataFolder::Open(folder);
        return setup;
    }
};
} // namespace

TEST_F(DatasaveManagerTest, ANewPlayerGetsTwoFilesAndTheExactUserRecord)
{
    // Only the records that the first launch has stored are listed, in the order of Records(); the
    // others exist in memory alone.
    std::vector<std::string> written;
    for (const IDataSave* record : Save().Records())
        if (SaveStore::S()->Exists(record->Key()))
            written.push_back(record->Key());
    EXPECT_THAT(written, ElementsAre("General", "Shop"));

    // This record is built on the spot and is not the live one, so the text shows the bare
    // defaults. Names, their spelling and their order are compared exactly, because saves already
    // on a player's disk use these names.
    EXPECT_EQ(UserSave("User").Dump().Dump(),
              R"({"key":"User","Currency":{"Coin":-1.0,"Diamond":0.0,"Point":0.0,"Universe":-1.0,"Ticket":0.0,)"
              R"("Piggy":0.0,"Sock":0.0},"Keys":{"Silver":0.0,"Golden":0.0,"Season":0.0},"Zone":0,"Level":0,)"
              R"("OldZone":0,"OldLevel":-1,"uId":null,"devicedId":null,"googleId":null,"appleId":null,)"
              R"("facebookId":null,"name":"You","avatar":"","CloudVersion":0,"rank":-1,"complete":-1.0,"Point":[],)"
              R"("FirtsMap":false})");
}

TEST_F(SaveOnDiskTest, EveryRecordSurvivesARelaunch)
{
    // These calls move many records away from their defaults; a record that was lost and started
    // anew would otherwise look the same as one that survived.
    StartEvents("Farm,7");
    Save().user.IncreaseCurrency(CurrencyType::Coin, 1e308);
    Save().general.ClickSkillSpecial(3);
    Save().human.GetHuman(HumanType::Chef, "a")->ApplySpecial(2);
    Save().machineUniverse.Get(2000)->Open();
    Save().upgrade.Init();
    Save().multiplier.AddBoostTime(60);
    Save().helper.SetHelper({1, 2, 3});
    Save().collection.ReciveReward(Rarity::Epic, 2);
    Save().chest.ReciveReward({ChestType::Silver, 2});
    Save().rookie.Open();
    Save().rookie.Receive(Tables().RookieMission.Dictionary.At(RookieMissionType::Checkin), 0);
    Save().farm.Update();

    // The launch renews these stamps.
    const auto content = [](const IDataSave* record) {
        // Both sides of the comparison get the same blank stamps, so only the remaining members
        // decide.
        Json json = record->Dump();
        if (record->Key() == "General" || record->Key() == "AchievementLotto")
            json.Set("CheckInTime", {}).Set("LastTimeOut", {});
        return json.Dump();
    };
    // The texts are taken before the relaunch and matched by position afterwards, so Records() has
    // to keep its order. A new record changes the count of 25 asserted below.
    std::vector<std::string> before;
    for (const IDataSave* record : Save().Records())
    {
        record->Save();
        before.push_back(content(record));
    }
    Relaunch();
    ASSERT_EQ(before.size(), 25u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(content(Save().Records()[i]), before[i]);
}

TEST_F(SaveOnDiskTest, ADamagedRecordStartsAnewAndAFullDiskLosesNothing)
{
    Save().user.SetRank(4);
    // The flush puts rank 4 on file and leaves no queued write that could land on top of the
    // garbage written next, which goes straight to the file.
    SaveStore::S()->Flush();
    DataFolder::S()->Write("Save/Helper", "garbage");
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Helper.damaged")));
    EXPECT_EQ(Save().helper.Free, Config().FreeHelper);
    {
        // The disk stays full through the relaunch as well, so neither the change nor quitting can
        // store rank 5.
        const FullDisk full;
        Save().user.SetRank(5);
        Relaunch();
        // Every write of the full disk has been tried, and the writer's lines are in, before they are looked at.
        SaveStore::S()->Flush();
        Log::Deliver();
    }
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Save/User")));
    // The relaunch read the 4 that was flushed earlier. A failed write that had already emptied
    // the old file would have lost it.
    EXPECT_EQ(Save().user.rank, 4);
}

TEST_F(SaveOnDiskTest, ThePlayerIsToldOnceWhereTheDamagedRecordsAreKept)
{
    // Writes still queued must land first, or they could replace the garbage before the relaunch
    // reads it.
    SaveStore::S()->Flush();
    DataFolder::S()->Write("Save/Helper", "garbage");
    DataFolder::S()->Write("Save/Shop", "garbage");
    Relaunch();
    TakeErrors();
    game.EnterGame();
    const Node* notice = Screen::FindVisible("UIConfirm/txtDescription");
    ASSERT_TRUE(notice);
    // The spaces around the folder ask for the path to stand apart from the punctuation, and both
    // damaged records share one notice.
    EXPECT_THAT(Screen::TextOf(notice), testing::AllOf(HasSubstr(" " + DataFolder::S()->Locate("Save") + " "),
                                                       HasSubstr("Helper.damaged, Shop.damaged")));
    game.Tap("UIConfirm/buttonYes");
    game.Wait(1);
    EXPECT_FALSE(Screen::FindVisible("UIConfirm"));

    Relaunch();
    game.EnterGame();
    // The wait gives a late dialog time to appear before its absence is checked.
    game.Wait(1);
    EXPECT_FALSE(Screen::FindVisible("UIConfirm"));
}

// A journal holds what the game wrote together, each entry a record of its own. Anything else is set aside whole, and
// no file is touched, before the player hears of it.
TEST_F(SaveOnDiskTest, AJournalThatTheGameCouldNotHaveWrittenIsSetAsideWholeAndTouchesNothing)
{
    // Coins, crew and the unset rank are the state that each refused journal below must leave as
    // it is, in memory and on file.
    Save().user.IncreaseCurrency(CurrencyType::Coin, 26875);
    Save().user.Save();
    const double coins = Save().user.Currency.At(CurrencyType::Coin);
    Save().human.GetHuman(HumanType::Chef, "a")->ApplySpecial(2);
    Save().human.Save();
    const std::string crew = Save().human.Dump().Dump();
    // Only the rank differs from the live record, so it tells the outcome: -1 means the journal
    // was refused, 7 that it was taken.
    Json richer = Save().user.Dump();
    richer.Set("rank", 7);
    const std::string sound = richer.Dump();
    const std::string mark = "\xEF\xBB\xBF";
    // Entries are enciphered just as a record's file is, with the byte order mark both inside and
    // outside the cipher. A case is therefore refused for what it says and not because it cannot
    // be deciphered.
    const auto journal = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
        Json together;
        for (const auto& [key, json] : entries)
            together.Set(key, mark + SaveEncoding::Encode(mark + json, Settings::S()->savePassword));
        return together.Dump();
    };
    // Each case puts a sound entry beside a bad one, so a journal taken in part would show. The
    // sound entry comes first, so writing entries as they are read would already have changed a
    // file. The 300 letters exceed the 255 bytes that common file systems allow for a name.
    const struct
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
    } cases[] = {
        {"a record of nothing but its key", {{"Shop", Save().shop.Dump().Dump()}, {"User", R"({"key":"User"})"}}},
        {"a crew that does not read as one", {{"User", sound}, {"Human", "[1,2]"}}},
        {"a name that is no record", {{"User", sound}, {"Pwned", sound}}},
        {"a name too long for a file", {{"User", sound}, {std::string(300, 'A'), sound}}},
    };
    for (const auto& [what, entries] : cases)
    {
        SCOPED_TRACE(what);
        game.Relaunch();
        // The journal is laid after the relaunch and taken up in the frames that follow, so
        // quitting the previous game cannot disturb it.
        DataFolder::S()->Write(SaveStore::journal, journal(entries));
        game.Frames(2);
        EXPECT_EQ(Save().user.Currency.At(CurrencyType::Coin), coins);
        EXPECT_EQ(Save().user.rank, -1);
        EXPECT_EQ(OnFile("Human").Dump(), crew);
        // The file has to agree with memory too: a refused entry written to disk would otherwise
        // come to light only at the next launch.
        EXPECT_EQ(OnFile("User").Dump(), Save().user.Dump().Dump());
        EXPECT_FALSE(DataFolder::S()->Exists("Save/Pwned"));
        EXPECT_FALSE(DataFolder::S()->Exists(SaveStore::journal));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Together.journal")));
    }

    game.EnterGame();
    const Node* notice = Screen::FindVisible("UIConfirm/txtDescription");
    ASSERT_TRUE(notice);
    EXPECT_THAT(Screen::TextOf(notice), testing::AllOf(HasSubstr("could not be read, so your game goes on"),
                                                       HasSubstr(" " + DataFolder::S()->Locate("Save") + " "),
                                                       HasSubstr("Together.journal.damaged")));

    // The same helper now builds a journal of two sound entries. That it is taken shows that the
    // refusals above come from the bad entries and not from how the journals are made.
    game.Relaunch();
    DataFolder::S()->Write(SaveStore::journal, journal({{"User", sound}, {"Human", crew}}));
    game.Frames(2);
    EXPECT_EQ(Save().user.rank, 7) << "a journal that the game wrote is taken";
}

TEST_F(SaveOnDiskTest, ThePlayerIsToldOnceWhenTheSaveCannotBeWrittenForAMinute)
{
    game.StartAt("Zone0_1");
    game.Wait(1);
    // Without this check, a dialog already open would pass for the notice expected below.
    ASSERT_FALSE(Screen::FindVisible("UIConfirm"));
    {
        const FullDisk full;
        Save().user.SetRank(5);
        // The flush makes the write fail now, so the minute is counted from here: 50 seconds are
        // too few, and 50 + 20 = 70 are enough.
        SaveStore::S()->Flush();
        game.Wait(50);
        EXPECT_FALSE(Screen::FindVisible("UIConfirm")) << "a while is not yet a minute";
        game.Wait(20);
        const Node* notice = Screen::FindVisible("UIConfirm/txtDescription");
        ASSERT_TRUE(notice);
        EXPECT_THAT(Screen::TextOf(notice), HasSubstr(DataFolder::S()->Locate("Save")));
        game.Tap("UIConfirm/buttonYes");
        // Another 90 seconds on the full disk would be long enough for a second notice.
        game.Wait(90);
        EXPECT_FALSE(Screen::FindVisible("UIConfirm")) << "once is enough";
    }
    TakeErrors();
}

TEST_F(DatasaveManagerTest, MissingMembersAreZeroOnTopAndDefaultsBelowUntilRepaired)
{
    // An empty object is a record that reads well but lacks every member, unlike a missing file,
    // which gives the defaults of a new player.
    for (const IDataSave* record : Save().Records())
        SaveStore::S()->Write(record->Key(), Json::Members());
    RelaunchWith("Human", R"({"Dictionary":{"Chef":{"a":{"Level":2},"b":{"Helper":true}}}})");

    // Missing members at the top of a record read as zero and not as a new player's values: the
    // coins are 0, where a new record has -1.
    EXPECT_EQ(Save().general.Sound, 0);
    EXPECT_EQ(Save().user.Currency.At(CurrencyType::Coin), 0);
    EXPECT_EQ(Save().helper.Free, 0);
    // Maps that follow a table are filled up again with all the table's keys, though the records
    // named none.
    EXPECT_EQ(Save().special.Dictionary.Keys(), Tables().Special.Dictionary.Keys());
    EXPECT_EQ(Save().collection.Equipment.Keys(), Tables().Equipment.Dictionary.Keys());
    EXPECT_EQ(Save().remoteConfig.Configs.Count(), 4);
    // "b" is marked as a helper and does not outlast the launch. "a" stays, and its missing
    // Special takes the default -1 and not 0, because it lies below the top of the record.
    EXPECT_THAT(Save().human.Dictionary.At(HumanType::Chef).Keys(), ElementsAre("a"));
    EXPECT_EQ(Save().human.GetHuman(HumanType::Chef, "a")->Special, -1);
    EXPECT_THAT(Save().human.Slot.Keys(),
                ElementsAre(HumanType::Waiter, HumanType::Chef, HumanType::Staff, HumanType::Car));
}

TEST_F(DatasaveManagerTest, AUserRecordKeepsItsListAndTextsToWhatTheGameUses)
{
    const int items = static_cast<int>(Tables().PointTable()->List.size());
    ASSERT_GT(items, 3);
    // -1 and the table's size are the nearest indexes outside the valid range on either side.
    // After them come 200,000 entries that repeat 0, 1 and 2, so dropping strangers and duplicates
    // leaves three.
    Json::Array points = {Json(-1), Json(items)};
    for (int index = 0; index < 200'000; ++index)
        points.emplace_back(index % 3);
    RelaunchWith("User", Json()
                             .Set("Point", points)
                             .Set("uId", std::string(1 << 20, 'u'))
                             .Set("avatar", std::string(3000, 'a'))
                             .Set("name", std::string(100, 'n'))
                             .Dump());
    EXPECT_THAT(Save().user.Point, ElementsAre(0, 1, 2));
    // The overlong id and avatar are emptied, as a part of either would be of no use, while an
    // overlong name is cut and still reads as a name.
    EXPECT_EQ(Save().user.uId, "");
    EXPECT_EQ(Save().user.avatar, "");
    EXPECT_EQ(Save().user.name, std::string(UserSave::LongestName, 'n'));
}

TEST_F(DatasaveManagerTest, AUserRecordOffTheMapComesBackToTheNearestLevelAndBalancesIntoBounds)
{
    const auto& zones = Tables().Zone.Dictionary;
    const int lastZone = 3;
    // The expected results below rest on zone 3 being the last of the unbroken run, so a longer
    // campaign stops the test here.
    ASSERT_TRUE(zones.Contains(lastZone) && !zones.Contains(lastZone + 1));
    const int lastLevel = zones.At(1).Dictionary.Count() - 1;
    // Zone and level are bounded separately: {-2, 4} becomes {0, 4} with its level kept, and {1,
    // 99} keeps its zone and gets that zone's last level.
    const struct
    {
        std::pair<int, int> saved, loaded;
    } cases[] = {
        {{2, 3}, {2, 3}},
        {{1, 99}, {1, lastLevel}},
        {{-2, 4}, {0, 4}},
        {{40, 0}, {lastZone, 0}},
        // A side map's level is no place in the campaign.
        {{ZoneTable::SideMapStep, 0}, {lastZone, 0}},
    };
    for (const auto& [saved, loaded] : cases)
    {
        // Doubled braces are literal ones to fmt, so the second case yields {"Zone":1,"Level":99}.
        RelaunchWith("User", fmt::format(R"({{"Zone":{},"Level":{}}})", saved.first, saved.second));
        EXPECT_EQ(std::pair(Save().user.Zone, Save().user.Level), loaded) << saved.first << " " << saved.second;
    }

    RelaunchWith("User", R"({"Currency":{"Coin":-1,"Diamond":-1,"Ticket":1e308},"Keys":{"Silver":-2}})");
    // -1 has a meaning for coins alone and is kept there; the same -1 in diamonds is just a
    // negative balance and becomes 0.
    EXPECT_EQ(Save().user.Currency.At(CurrencyType::Coin), UserSave::Ungranted);
    EXPECT_EQ(Save().user.Currency.At(CurrencyType::Diamond), 0);
    EXPECT_EQ(Save().user.Currency.At(CurrencyType::Ticket), Constant::Max);
    EXPECT_EQ(Save().user.Keys.At(KeyType::Silver), 0);
}

TEST_F(DatasaveManagerTest, AStaffRecordBeyondAnyPlayKeepsOnlyWhatAFloorCanHold)
{
    // Each number here is out of range except the chef's Slot of 2, which must come through
    // unchanged, so the repair cannot simply reset the whole record.
    RelaunchWith("Human",
                 R"({"Dictionary":{"Customer":{"x":{}},"Chef":{"a":{"Level":500,"Special":77},"b":{"Level":-4}}},
                     "Slot":{"Waiter":-3,"Chef":2},"GiftBox":{"Staff":1000000},"Level":{"Chef":99}})");
    // The best merge of any level in the tables.
    const int top = 4;
    const HumansSave& human = Save().human;
    EXPECT_FALSE(human.Dictionary.Contains(HumanType::Customer));
    const HumanSave& first = *human.Dictionary.At(HumanType::Chef).At("a");
    EXPECT_EQ(first.Level, top);
    EXPECT_EQ(first.Special, HumanSave::NoSpecial);
    EXPECT_EQ(human.Dictionary.At(HumanType::Chef).At("b")->Level, 0);
    EXPECT_EQ(human.Slot.At(HumanType::Waiter), 0);
    EXPECT_EQ(human.Slot.At(HumanType::Chef), 2);
    EXPECT_EQ(human.GiftBox.At(HumanType::Staff), 100);
    EXPECT_EQ(human.Level.At(HumanType::Chef), top);
}

TEST_F(DatasaveManagerTest, AnUnknownPieceOfEquipmentIsDroppedAndAKnownOneKeptWithinItsLevels)
{
    // Maps keyed by a number are stored as lists of Key and Value pairs. The second pair
    // contradicts itself, with key 0 and Id 5, and the key wins.
    RelaunchWith("Collection", R"({"Equipment":[{"Key":999,"Value":{"Id":999,"Level":2}},
                                                {"Key":0,"Value":{"Id":5,"Level":99,"Count":-5}}]})");
    const CollectionSave& collection = Save().collection;
    EXPECT_EQ(collection.Equipment.Keys(), Tables().Equipment.Dictionary.Keys());
    const EquipmentSave& piece = *collection.Equipment.At(0);
    EXPECT_EQ(piece.Id, 0);
    const ::Rarity rarity = Tables().Equipment.Dictionary.At(0).Rarity;
    // Levels index the price list of the piece's rarity, so the highest one allowed is the size of
    // that list less one.
    EXPECT_EQ(piece.Level, std::ssize(Tables().Rarity.Dictionary.At(rarity).PriceEquipment) - 1);
    EXPECT_EQ(piece.Count, 0);
}

// Whatever a record names by a table's id is looked up as sure to be there, in a level that is playing with that record
// live: the helper on duty, the chests waiting, the specials equipped and on the floor.
TEST_F(DatasaveManagerTest, WhatARecordNamesBeyondTheTablesIsDroppedBeforeTheLevelLooksItUp)
{
    game.StartAt("Zone1_2");
    // The helper's time runs out an hour from now, so a helper that is gone after the relaunch was
    // dropped for its bad id and not because the time was up.
    const std::string onDuty = Clock::Trusted().AddHours(1).ToIso();
    // The checks run after the relaunch, so they capture nothing and ask Save() again for the
    // record that was loaded then.
    const struct
    {
        const char* key;
        std::string json;
        std::function<bool()> repaired;
    } cases[] = {
        {"Helper", R"({"Free":1,"LastTimeExistSpecial":")" + onDuty + R"(","Helper":{"Special":99999}})",
         [] { return !Save().helper.Helper && !Save().helper.LastTimeExistSpecial.IsSet(); }},
        {"Helper", R"({"LastTimeExistSpecial":")" + onDuty + R"(","Helper":{"Special":-1,"Star":2}})",
         [] { return !Save().helper.Helper; }},
        {"Helper", R"({"LastTimeExistSpecial":")" + onDuty + R"(","Helper":{"Special":-2}})",
         [] { return !Save().helper.Helper; }},
        {"Helper", R"({"LastTimeExistSpecial":")" + onDuty + R"(","Helper":{"Special":3,"Star":99999,"Name":-4}})",
         [] { return Save().helper.Helper->Star == std::ssize(Tables().Special.Dictionary.At(3).Star); }},
        {"Chest", R"({"Rewards":{"None":{"Type":"None","Value":3},"Wooden":{"Type":"None","Value":2}}})",
         [] {
             return !Save().chest.Rewards.Contains(ChestType::None) &&
                    Save().chest.GetReward()->Type == ChestType::Wooden;
         }},
        {"Special", R"({"Rend":[{"Key":0,"Value":99999}],"Dictionary":[{"Key":99999,"Value":{"Level":0}}]})",
         [] {
             return Save().special.Rend.At(0) == HumanSave::NoSpecial && !Save().special.Dictionary.Contains(99999);
         }},
        {"Human", R"({"Dictionary":{"Chef":{"a":{"Level":0,"Special":99999}}}})",
         [] { return Save().human.Dictionary.At(HumanType::Chef).At("a")->Special == HumanSave::NoSpecial; }},
        {"Collection", R"({"Equipment":[{"Key":99999,"Value":{"Id":99999,"Level":1}}]})",
         [] { return !Save().collection.Equipment.Contains(99999); }},
    };
    for (const auto& [key, json, repaired] : cases)
    {
        SCOPED_TRACE(json);
        SaveStore::S()->Write(key, Json::Parse(json));
        game.Relaunch();
        game.EnterGame();
        // Three seconds of play let the level look up what the record names; a bad id left in
        // place would be met here at the latest.
        game.Wait(3);
        EXPECT_EQ(Scene::S()->Name(), "Zone1_2");
        EXPECT_TRUE(repaired());
    }
}

TEST_F(DatasaveManagerTest, ACloudCopyReplacesItsSoundRecordsInPlaceAndUnderTheirOwnKeys)
{
    // This pointer is taken before the overwrite and read after it, which shows that the records
    // are refilled in place and that pointers held elsewhere stay valid.
    const UserSave* user = Save().User();
    Save().user.Level = 1;
    Save().helper.Free = 1;
    Save().multiplier.Boost = 2;
    // The user text carries a path as its key, which must not decide where the record is written.
    // In the helper text a number stands where an object belongs, so that record is refused whole:
    // Free stays 1 and does not become 9.
    Save().OverwriteCurrentUserData({.User = R"({"key":"../Shop","Level":3})", .Helper = R"({"Free":9,"Helper":5})"});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load raw data Failed ")));
    EXPECT_EQ(user->Level, 3);
    EXPECT_TRUE(Save().tutorial.IsComplete(101));
    EXPECT_EQ(OnFile("User")["key"], "User");
    EXPECT_EQ(OnFile("Helper")["Free"], 1);
    // The copy says nothing of this record, so the live value stays and is written as well.
    EXPECT_EQ(OnFile("Multiplier")["Boost"], 2);

    // Level 4 is never saved. The upload still says 3, so it is made from the stored text and not
    // from the live record.
    Save().user.Level = 4;
    EXPECT_EQ(Json::Parse(Save().GetNewUserDataCloud().User)["Level"], 3);

    game.EnterGame();
    const Node* notice = Screen::FindVisible("UIConfirm/txtDescription");
    ASSERT_TRUE(notice) << "the player hears where the replaced save went";
    EXPECT_THAT(Screen::TextOf(notice), HasSubstr("online"));
    EXPECT_THAT(Screen::TextOf(notice), HasSubstr("Save.replaced-1"));
}

TEST_F(DatasaveManagerTest, TheDayRollsAtALaunchADayAfterThePreviousOneAndIsKept)
{
    StartEvents("Lotto,7");
    Save().shop.Packages.At(PackageType::Daily)->Buy();
    Save().shop.Save();
    Save().merchantLotto.Buy(0);
    Save().merchantLotto.Buy(1);
    Save().merchantLotto.Save();
    Save().dailyLotto.Recive();
    const auto taken = [] {
        // The braces turn the flag into an int, so that all four elements have one type and the
        // vector can deduce it.
        return std::vector{Save().shop.Packages.At(PackageType::Daily)->Count, Save().merchantLotto.GetCount(0),
                           Save().merchantLotto.GetCount(1), int{Save().dailyLotto.Rewarded}};
    };

    // Two launches 23 hours apart put 46 hours behind the purchases, yet nothing is renewed: what
    // counts is the gap since the previous launch.
    Relaunch(23);
    Relaunch(23);
    EXPECT_THAT(taken(), ElementsAre(1, 1, 1, 1));
    Relaunch(24);
    // The extra launch with no time in between shows that the renewal was stored. Merchant item 1
    // stays bought, so the daily renewal covers item 0 but not the whole stock.
    Relaunch();
    EXPECT_THAT(taken(), ElementsAre(0, 0, 1, 0));
}

TEST_F(DatasaveManagerTest, ADeviceClockDaysOffRollsTheDayOnceAndThenNotAtEveryLaunch)
{
    StartEvents("Lotto,7");
    const auto take = [] {
        Save().shop.Packages.At(PackageType::Daily)->Buy();
        Save().shop.Save();
        Save().merchantLotto.Buy(0);
        Save().merchantLotto.Save();
        Save().dailyLotto.Recive();
    };
    const auto taken = [] {
        return std::vector{Save().shop.Packages.At(PackageType::Daily)->Count, Save().merchantLotto.GetCount(0),
                           int{Save().dailyLotto.Rewarded}};
    };
    // Relaunch counts in hours, so ten seconds are 10 / 3600, about 0.0028: far too short to roll
    // the day by itself.
    const double tenSeconds = 10.0 / 3600;
    // The stamp on file lies three days ahead in one pass and three days behind in the other. Both
    // must roll the day, so a stamp in the future counts as much as an old one.
    for (const double days : {3.0, -3.0})
    {
        SCOPED_TRACE(days);
        game.GetClock().ShiftDevice(TimeSpan::FromDays(days));
        // As an older build left it: the launch stamped by the device clock.
        Save().general.CheckInTime = Clock::Device();
        Save().general.Save();
        take();
        Relaunch(tenSeconds);
        EXPECT_THAT(taken(), ElementsAre(0, 0, 0)) << "the stamp on file was days away";

        // The launch above has replaced the stamp, so what is taken now has to last through three
        // quick launches although the device clock is still off.
        take();
        for (int launch = 0; launch < 3; ++launch)
        {
            Relaunch(tenSeconds);
            EXPECT_THAT(taken(), ElementsAre(1, 1, 1)) << launch;
            EXPECT_LT(Save().general.TimeIn().TotalSeconds(), 1) << "the play time counts from this launch";
        }
        // Shifting back brings the device clock level again, so the second pass starts from no
        // offset and not from the first one's.
        game.GetClock().ShiftDevice(TimeSpan::FromDays(-days));
    }
}

TEST_F(DatasaveManagerTest, QuittingStampsTheModeInPlayUnlessOfflineEarningsAreUnpaid)
{
    Save().time.Save();
    Save().timeUniverse.Save();
    Relaunch(2);
    Relaunch(1);
    // Quitting during these launches did not stamp the record again, because the earnings were
    // unpaid: 2 + 1 = 3 hours since the save above. A new stamp would have left 1.
    EXPECT_NEAR(Save().time.TimeOut().TotalHours(), 3, 0.01);

    SetMode(GameMode::Universe);
    Save().SettleOfflineEarnings();
    Relaunch(1);
    // Once the earnings are settled, quitting stamps the mode in play only. The campaign's time
    // runs on to 3 + 1 = 4 hours, while the side map's starts afresh and shows the 1 hour of this
    // relaunch.
    EXPECT_NEAR(Save().time.TimeOut().TotalHours(), 4, 0.01);
    EXPECT_NEAR(Save().timeUniverse.TimeOut().TotalHours(), 1, 0.01);
}

TEST_F(DatasaveManagerTest, ComingBackFromTheSideMapDealsTheSpecialsAndDropsTheHelper)
{
    // Specials 5, 9 and 7 are equipped. The waiter's 3 is not among them and gives way to 5, while
    // the chef's 7 is and stays.
    Save().special.Rend = {{0, 5}, {1, 9}, {2, 7}};
    const auto waiter = Save().human.GetHuman(HumanType::Waiter, "w");
    const auto chef = Save().human.GetHuman(HumanType::Chef, "c");
    waiter->ApplySpecial(3);
    chef->ApplySpecial(7);
    Save().human.GetHuman(HumanType::Chef, "h")->SetHelper(5, 1);
    SetMode(GameMode::Universe);

    // Until the side map is initialized, ChangeMode deals nothing, so the same call is made twice
    // with that step in between.
    Save().ChangeMode();
    EXPECT_EQ(waiter->Special, 3) << "the side map was never entered";

    Save().universe.Initialize();
    Save().ChangeMode();
    EXPECT_EQ(waiter->Special, 5);
    EXPECT_EQ(chef->Special, 7);
    // The helper "h" is gone from the file as well, which leaves "c" as the only chef.
    EXPECT_EQ(OnFile("Human")["Dictionary"]["Chef"].AsObject().size(), 1u);
}
