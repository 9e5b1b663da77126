/*
 * Loads the game's tables with a few of them replaced by small ones, then asks the loaded rows
 * what the game would ask. A test writes its files first, because Load reads them, and lookups
 * that follow the player then consult the save and the game mode at the moment of the call. Random
 * pickers are checked by the set of values they can return. The last group damages one file at a
 * time and checks that loading stops with a message naming the file and the fault.
 */
#include "core/app/GameManager.h"
#include "database/Schema.h"
#include "playerdata/DatasaveManager.h"
#include "support/TableTest.h"

#include <set>

using namespace testing;

namespace
{
class Database : public TableTest
{
protected:
    /// Two stations in zone 0 level 0, and one each in level 1 and on the farm.
    void WriteSmallLevels() const
    {
        // The columns from Unlock onwards are the same in all rows, so they are filled in through
        // {0} and each row spells out only what the tests look at.
        Write("tables/Zone.csv",
              "Zone,Level,Id,Tip,Milestone,Reward,OutSide,Unlock,Upgrade,Time,Price,RateUpgrade,RatePrice,Base,Merge,"
              "Renovate,Chest,Buy,PositionY,CustomerSpeed,WorkerSpeed,Offline,IncreOffline,BaseOffline,CountChat,"
              "Special,ScaleCamera,Open\n" +
                  fmt::format("0,0,3,0.25,5|10,\"Profit;2|Machine;1,Diamond;5\",Bus|Tram,{0}\n"
                              "0,0,1,0.5,5,Profit;2,,{0}\n"
                              "0,1,2,0,5,Profit;2,,{0}\n"
                              "200,0,2000,0,5,Profit;2,,{0}\n",
                              "5,2,3,4,1.2,1.1,5,1,100,0,0|0|1,0,1,1,0,0,0,2,0.5,9.6,true"));
        Write("tables/Order.csv", "Zone,Level,Amount,Max\n0,0,1,1\n");
        Write("tables/MaxOrder.csv", "Zone,Level,Amount,Type,Max\n0,0,2,1,9\n0,0,1,3,1|2\n");
        Write("tables/Upgrade.csv", "Zone,Level,Type,Desc,Value,Price,Piggy\n"
                                    "0,0,Human,Car,1,10,1\n0,0,AllProfit,Soda,2,20,1\n0,0,CookingTime,Sdoa,30,30,1\n");
    }

    // Tables find the player through DataManager::Save, so it has to be set before any lookup that
    // depends on progress.
    static DatasaveManager& BlankSave()
    {
        DataManager::Save = DatasaveManager::S();
        return *DataManager::Save;
    }

    // Returns the distinct results in ascending order, which is why the expectations list them
    // sorted. With three equally likely values, the chance of 200 draws missing one is negligible.
    static std::set<int> Draws(auto draw)
    {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(draw());
        return seen;
    }
};

using BrokenDatabase = TableFaultTest;
} // namespace

TEST_F(Database, BuildsTheLevelTree)
{
    WriteSmallLevels();
    const LevelEntity& level = *Load().Zone.Find(0, 0);

    EXPECT_EQ(level.Tip, 0.25f) << "the first row speaks for the level";
    // The cell says Bus|Tram, and Tram comes out as Taxi.
    EXPECT_THAT(level.OutSide, ElementsAre(OutSideType::Bus, OutSideType::Taxi));
    // Keys keep the order of the file, 3 before 1, rather than being sorted.
    EXPECT_THAT(level.Machine.Keys(), ElementsAre(3, 1));
    // In this column the bar separates milestones and the comma joins rewards of one milestone, so
    // the cell gives Profit alone for the first and Machine with Diamond for the second.
    EXPECT_THAT(level.Machine.At(3).Reward, ElementsAre(ElementsAre(FieldsAre(UpgradeMachineType::Profit, 2)),
                                                        ElementsAre(FieldsAre(UpgradeMachineType::Machine, 1),
                                                                    FieldsAre(UpgradeMachineType::Diamond, 5))));
    // MaxOrder also has a row for amount 2, but Order has none, so no entry for 2 appears.
    EXPECT_THAT(level.Order.Keys(), ElementsAre(1));
    EXPECT_THAT(level.Order.At(1).Type.Values(), ElementsAre(FieldsAre(3, ElementsAre(1, 2))));

    std::vector<std::string> upgrades;
    for (const UpgradeEntity& upgrade : level.Upgrade)
        upgrades.push_back(fmt::format("{} {}", upgrade.DescName(), upgrade.TitleKey()));
    EXPECT_THAT(upgrades, ElementsAre("Car 104", "0 200", "Pizza 500"));
}

TEST_F(Database, FollowsThePlayerAndTheEventInProgress)
{
    WriteSmallLevels();
    const DatabaseManager& tables = Load();
    DatasaveManager& save = BlankSave();
    Build(R"(<GameManager/>)");

    // With the remote settings still untouched, the event tables fall back to Jerwelry and Moon.
    save.User()->Level = 1;
    EXPECT_EQ(tables.PointTable(), &tables.Jerwelry);
    EXPECT_EQ(tables.UniverseTable(), &tables.Moon);

    save.RemoteConfig()->Point = Point::Noel;
    save.RemoteConfig()->Universe = Universe::Farm;
    EXPECT_EQ(tables.PointTable(), &tables.Noel);
    EXPECT_EQ(tables.UniverseTable(), &tables.Farm);
    // Normal mode goes by the player's zone and level, so level 1 gives station 2 even with the
    // farm event running. Universe mode switches to the event's own zone, where the farm has
    // station 2000.
    EXPECT_THAT(tables.Zone.Level()->Machine.Keys(), ElementsAre(2));

    GameManager::S()->Mode = GameMode::Universe;
    EXPECT_THAT(tables.Zone.Level()->Machine.Keys(), ElementsAre(2000));
    save.RemoteConfig()->Universe = Universe::Moon;
    // The small Zone table has no level for the moon, and the lookup throws instead of returning
    // null.
    EXPECT_THROW(tables.Zone.Level(), ContentError);
}

TEST_F(Database, DrawsSpecialsThatThePlayerMayReceive)
{
    Write("GameConfig.json", R"({"RandomSeason": [2, 3]})");
    Write("tables/Special.csv", "Id,Rarity,Owen,MoveSpeed,WorkingSpeed,ExitTimeSkill,CooldownSkill\n"
                                "1,Rare,true,1,1,1,1\n2,Rare,true,1,1,1,1\n3,Rare,false,1,1,1,1\n"
                                "4,Epic,false,1,1,1,1\n5,Rare,true,1,1,1,1\n");
    // Emptied because Star rows must refer to existing specials: a row for one missing from the
    // short list above would stop the load.
    Write("tables/Star.csv", "Id,Skill,Active\n");
    SpecialTable& specials = Load().Special;
    DatasaveManager& save = BlankSave();
    auto& cards = save.Special()->Dictionary;
    for (const int id : specials.Dictionary.Keys())
        cards[id] = std::make_shared<HumanSave>();
    // Adds special 5 to the season's own, so the season chest can draw from 2, 3 and 5 as far as
    // they may be received.
    save.RemoteConfig()->Configs[RemoteConfigKey::Season] = "5,0.02";
    const auto rare = [&](ChestType chest) {
        return Draws([&] { return specials.GetRandomChest(chest, Rarity::Rare); });
    };

    EXPECT_THAT(rare(ChestType::Golden), ElementsAre(1, 2, 5));
    // 3 belongs to the season but is left out, since its row has Owen false and its card has not
    // been given a level yet.
    EXPECT_THAT(rare(ChestType::Season), ElementsAre(2, 5));
    EXPECT_EQ(specials.GetRandom(Rarity::Epic), 0);

    // Level 0 is enough to make both receivable. The season chest notices at once, whereas
    // GetRandom works from a prepared list and keeps returning 0 until CheckOwen rebuilds it.
    cards[3]->Level = cards[4]->Level = 0;
    EXPECT_THAT(rare(ChestType::Season), ElementsAre(2, 3, 5));
    EXPECT_EQ(specials.GetRandom(Rarity::Epic), 0) << "not before the pickers are told";
    specials.CheckOwen();
    EXPECT_EQ(specials.GetRandom(Rarity::Epic), 4);
    EXPECT_THAT(rare(ChestType::Golden), ElementsAre(1, 2, 3, 5));
}

TEST_F(Database, DrawsEquipmentByRarity)
{
    Write("tables/Equipment.csv", "Id,Stat,Config,Rarity\n4,Capital,1,Rare\n5,Capital,1,Epic\n6,Capital,1,Rare\n");
    const EquipmentTable& equipment = Load().Equipment;

    EXPECT_THAT(Draws([&] { return equipment.GetRandom(Rarity::Rare); }), ElementsAre(4, 6));
    // 0 stands for no match, so a caller has to check for it before using the id.
    EXPECT_EQ(equipment.GetRandom(Rarity::Legendary), 0);
}

TEST_F(Database, ReadsPassStepsLottoTargetsAndChatWeights)
{
    Write("tables/Moon.csv", fmt::format("Id,Complete,Normal,Premium\n0,Unlock;Egg,{0}\n1,Upgrade;Milk;10,{0}\n"
                                         "2,AllUpgrade;50,{0}\n3,Upgrade;Egg;20,{0}\n",
                                         "Key;Silver;1,Key;Golden;1"));
    Write("tables/AchievementLotto.csv", "Type,Milestone,Ticket\nAds,3|9,1|2\nOnline,2;45,1\n");
    Write("tables/Chat.csv", "Type,Ratio\nBring,0.5|0.25|0.25\n");
    const DatabaseManager& tables = Load();

    EXPECT_THAT(tables.Moon.GetTypes(EventCompleteType::Upgrade), ElementsAre(1, 3));
    EXPECT_THAT(tables.Moon.Dictionary.At(1).Complete, FieldsAre(EventCompleteType::Upgrade, DishType::Milk, 10));
    // All gives direct access to the AllUpgrade row, whose single number is read as the level.
    EXPECT_EQ(tables.Moon.All->Complete.Level, 50);
    // Targets are counted from zero, so of 3|9 the second is 9. For Online the cell 2;45 is one
    // target, and its value is the last number.
    EXPECT_EQ(tables.AchievementLotto.Dictionary.At(LottoMissionType::Ads).Target(1), 9);
    EXPECT_EQ(tables.AchievementLotto.Online->Target(0), 45);
    // Ratios are stored as running totals, 0.5, 0.5 + 0.25 and 0.75 + 0.25, so the last one
    // reaches 1.
    EXPECT_THAT(tables.Chat.Dictionary.At(ChatType::Bring).Ratio, ElementsAre(0.5f, 0.75f, 1));
}

TEST_F(Database, ParsesGeneralSettingsOnDemand)
{
    Write("tables/General.csv", "Name,Value\nList,\"1, 2\"\nFlag,True\nRange,3-5\n");
    const GeneralTable& general = Load().General;

    EXPECT_THAT(general.IntArray("List", {}), ElementsAre(1, 2));
    // The same cell read as text keeps the blank after the comma, while the reading as numbers
    // copes with it.
    EXPECT_THAT(general.StringArray("List", {}), ElementsAre("1", " 2"));
    EXPECT_TRUE(general.Bool("Flag", false));
    // Both ends of the range can be drawn.
    EXPECT_THAT(Draws([&] { return general.IntRandom("Range", 0); }), ElementsAre(3, 4, 5));
    EXPECT_EQ(general.Int("Missing", 7), 7);
    // The default covers only a missing name. A value of the wrong type is an error, raised when
    // it is asked for and not during loading.
    EXPECT_THROW(general.Int("Flag", 7), ContentError);
}

TEST_F(Database, FindsRowsByNamePositionAndTest)
{
    Write("tables/Language.csv", "name,Language\nA,first\n,nameless\nA,again\n");
    const auto named = [](const DB_Language& row) { return !row.name.empty(); };
    const auto byText = [](const DB_Language& a, const DB_Language& b) { return a.Language.compare(b.Language); };
    const auto row = [](int position) { return DB_Language::GetEntity(position); };

    EXPECT_EQ(DB_Language::GetEntity("A")->Language, "first");
    // Row 1 does have an empty name, but an empty key finds nothing.
    EXPECT_FALSE(DB_Language::GetEntity(""));
    EXPECT_EQ(DB_Language::FindEntity(), row(0));
    // The rows passed in stay in front and unsorted: row 1 leads although its text would come
    // last. The matches follow in order of their text, again before first, hence row 2 before row
    // 0.
    EXPECT_THAT(DB_Language::FindEntities(named, {row(1)}, byText), ElementsAre(row(1), row(2), row(0)));
    EXPECT_ANY_THROW(row(3));
}

TEST_P(BrokenDatabase, StopsWithOneLineThatNamesTheFault)
{
    EXPECT_THAT([] { Load(); },
                ThrowsMessage<ContentError>(AllOf(StartsWith(GetParam().path), HasSubstr(GetParam().message))));
}

// Each entry gives a test name, a file, the text to replace, its replacement and part of the
// expected message. Line numbers count the header as 1. The misspelt silver is read as Wooden and
// so collides with the row already there. In the case of the mistyped setting, the added Old key
// takes over the original number, which keeps the JSON well formed so that the type is the only
// fault.
INSTANTIATE_TEST_SUITE_P(
    , BrokenDatabase,
    ValuesIn<std::vector<TableFault>>({
        {"MissingColumn", "tables/RandomName.csv", "Name", "Nmae", ":1: column Name is missing"},
        {"WrongType", "tables/Order.csv", "\n0,", "\n0.5,", ":2: column Zone cannot hold \"0.5\""},
        {"WrongListEntry", "tables/Helper.csv", "|", "|x|", ":2: column Star cannot hold"},
        {"MisspeltKeyCollides", "tables/Chest.csv", "Silver", "silver", ":3: Wooden already has a row"},
        {"UnknownLevel", "tables/Upgrade.csv", "\n0,0,", "\n0,9,", ":2: there is no level 9"},
        {"UnknownSpecial", "tables/Star.csv", "\n0,", "\n99,", ":2: there is no special 99"},
        {"MalformedReward", "tables/Noel.csv", "\n", "\nKey;Golden,1\n", ":2: field 3 of \"Key;Golden\" is missing"},
        {"SettingOfWrongType", "GameConfig.json", "\"MaxBuy\": ", "\"MaxBuy\": \"many\", \"Old\": ", "MaxBuy"},
        {"UnknownSetting", "GameConfig.json", "MaxBuy", "MaxBye", "no setting is called MaxBye"},
    }),
    PrintToStringParamName());
