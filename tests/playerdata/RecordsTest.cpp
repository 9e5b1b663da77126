#include "playerdata/SaveTest.h"

#include "core/tutorial/Tutorial.h"
#include "playerdata/cloud/CloudSaveManager.h"

#include <limits>

using testing::ElementsAre;
using RecordsTest = SaveTest;

TEST_F(RecordsTest, BalancesRoundSmallAmountsAndStayInBounds)
{
    using enum CurrencyType;
    UserSave& user = Save().user;
    for (const auto& [value, expected] : {std::pair{12.2, 13.0}, {12.00000001, 12}, {1500.7, 1500.7}, {-5, 0}})
    {
        user.SetCurrency(Coin, value);
        EXPECT_EQ(user.Currency[Coin], expected);
    }
    user.SetCurrency(Coin, 10);
    user.DecreaseCurrency(Coin, 0.3);
    EXPECT_EQ(user.Currency[Coin], 9);
    user.DecreaseCurrency(Coin, 20);
    EXPECT_EQ(user.Currency[Coin], 0);
    user.IncreaseCurrency(Coin, HUGE_VAL);
    EXPECT_EQ(user.Currency[Coin], 9e307);
    user.IncreaseCurrency(Piggy, 1e9);
    EXPECT_EQ(user.Currency[Piggy], Config().MaxPiggyBank);
}

TEST_F(RecordsTest, ALevelGrantsItsStartingMoneyAndItsFirstVisitOnce)
{
    Tables().Zone.Dictionary.At(0).Dictionary.At(0).Base = 100;
    Save().user.Init(1.5f);
    Save().user.Init(3);
    EXPECT_EQ(OnFile("User")["Currency"]["Coin"], 150.0);

    for (const GameMode mode : {GameMode::Normal, GameMode::Universe})
    {
        SetMode(mode);
        EXPECT_TRUE(Save().user.InitLevel());
        EXPECT_FALSE(Save().user.InitLevel());
    }
}

TEST_F(RecordsTest, TheNextLevelMustBeOpenAndIsReportedBeforeTheMove)
{
    UserSave& user = Save().user;
    auto& levels = Tables().Zone.Dictionary.At(0).Dictionary;
    const int last = levels.Count() - 1;
    Tables().Zone.Dictionary[1].Dictionary[0].Open = true;
    user.Level = last - 1;
    Save().rookie.Open();

    levels.At(last).Open = false;
    EXPECT_FALSE(user.NextLevel());
    levels.At(last).Open = true;
    EXPECT_TRUE(user.NextLevel());
    EXPECT_EQ(Save().rookie.Mission[RookieMissionType::CompleteLevelInZone], last - 1);
    EXPECT_EQ(Save().rookie.Mission[RookieMissionType::CompleteZone], -1);
    EXPECT_TRUE(user.NextLevel());
    EXPECT_EQ(std::pair(user.Zone, user.Level), std::pair(1, 0));
    EXPECT_EQ(Save().rookie.Mission[RookieMissionType::CompleteZone], 0);
}

TEST_F(RecordsTest, TutorialsLeftBehindAreBackFilledInOrder)
{
    RelaunchWith("User", R"({"Level":2})");
    EXPECT_THAT(Save().tutorial.Complete, ElementsAre(61, 62, 7, 1, 2, 3, 4, 5, 31, 8, 611, 11, 15));
    EXPECT_TRUE(Save().rookie.Enable());
    RelaunchWith("User", R"({"Zone":2})");
    EXPECT_THAT(Save().tutorial.Complete, ElementsAre(61, 62, 7, 15, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 31,
                                                      611, 101, 102, 131, 132, 161));
}

// The lessons of the upgrade buttons begin only while something is left to buy: on a first level where all was bought,
// a lost record of the lessons would otherwise hide the renovation for good.
TEST_F(RecordsTest, LessonsTaughtByWhatWasBoughtAreBackFilledOnTheFirstLevel)
{
    struct Case
    {
        std::string_view station;
        std::string_view upgrades;
        std::vector<int> learnt;
        bool renovation;
    };
    for (const auto& [station, upgrades, learnt, renovation] : {
             Case{R"({"Level":0,"IsOpen":false})", "[false,false]", {61, 62, 7}, false},
             Case{R"({"Level":0,"IsOpen":true})", "[false,false]", {61, 62, 7, 1}, false},
             Case{R"({"Level":19,"IsOpen":true})", "[false,false]", {61, 62, 7, 1, 2}, false},
             Case{R"({"Level":19,"IsOpen":true})", "[true,true]", {61, 62, 7, 1, 2, 3}, true},
         })
    {
        SaveStore::S()->Write("Machine",
                              Json::Parse(fmt::format(R"({{"Dictionary":[{{"Key":0,"Value":{}}}]}})", station)));
        SaveStore::S()->Write("Upgrade", Json::Parse(fmt::format(R"({{"Bought":{},"First":-1}})", upgrades)));
        RelaunchWith("Tutorial", R"({"Complete":[]})");
        EXPECT_EQ(Save().tutorial.Complete, learnt) << station << " " << upgrades;
        EXPECT_EQ(Tutorial::ConditionInit(Tut::Renovate), renovation) << station << " " << upgrades;
    }
}

TEST_F(RecordsTest, ABoosterIsExtendedWhileItRunsAndRestartedAfterwards)
{
    MultiplierSave& booster = Save().multiplier;
    booster.AddBoostTime(100);
    booster.AddBoostTime(600);
    EXPECT_EQ(booster.TimeBoost().TotalSeconds(), 700);
    game.SkipTime(TimeSpan::FromHours(1));
    booster.AddBoostTime(600);
    EXPECT_EQ(booster.TimeBoost().TotalSeconds(), 600);
}

// A new install, or a side map's new copies: what they measure starts now, however far off the device clock is.
TEST_F(RecordsTest, NewRecordsCountTheirTimeFromNowWhateverTheDeviceClockSays)
{
    StartEvents("Lotto,7");
    for (const double days : {3.0, -3.0})
    {
        SCOPED_TRACE(days);
        game.GetClock().ShiftDevice(TimeSpan::FromDays(days));
        EXPECT_EQ(TimeSave("Time").TimeOut().TotalSeconds(), 0) << "no offline earnings for a restaurant just opened";
        EXPECT_FALSE(Clock::Until(BoostSave().LastTime).IsPositive()) << "a boost never bought is not running";
        AchievementLottoSave lotto("AchievementLotto");
        lotto.Fix();
        EXPECT_EQ(lotto.Mission.Get(LottoMissionType::Online), 0) << "no time online was counted";
        EXPECT_LT(lotto.Minute, 1);
        EXPECT_LT(GeneralSave("General").TimeIn().TotalSeconds(), 1);
        game.GetClock().ShiftDevice(TimeSpan::FromDays(-days));
    }
}

TEST_F(RecordsTest, AReceiptOfCardsGainsOneStarAtMost)
{
    Tables().Rarity.Dictionary.At(Tables().Special.Dictionary.At(0).Rarity).CardSpecial = {2, 4};
    const auto card = Save().special.Dictionary.At(0);
    for (const auto& [cards, star, left] : {std::tuple{10.0, 1, 8}, {0.0, 2, 4}, {2.9, 2, 6}})
    {
        Save().special.ReciveReward({0, cards});
        EXPECT_EQ(std::tuple(card->Level, card->Star, card->Count), std::tuple(0, star, left));
    }
}

TEST_F(RecordsTest, EquipmentIsDrawnInOrderAndRefusedAtItsTopLevel)
{
    CollectionSave& collection = Save().collection;
    collection.ReciveReward(Rarity::Epic, 1);
    collection.ReciveReward(Rarity::Rare, 1);
    const int epic = collection.GetReward();
    EXPECT_EQ(Tables().Equipment.Dictionary.At(epic).Rarity, Rarity::Epic);
    EXPECT_EQ(Tables().Equipment.Dictionary.At(collection.GetReward()).Rarity, Rarity::Rare);
    EXPECT_EQ(collection.GetReward(), -1);

    Tables().Rarity.Dictionary.At(Rarity::Epic).PriceEquipment = {10, 20};
    EXPECT_TRUE(collection.ReciveReward({epic, 3}));
    collection.Equipment.At(epic)->LevelUp(2);
    EXPECT_FALSE(collection.ReciveReward({epic, 3}));
    Relaunch();
    const auto piece = Save().collection.Equipment.At(epic);
    EXPECT_EQ(std::pair(piece->Level, piece->Count), std::pair(1, 1));
}

TEST_F(RecordsTest, BetterChestsAreOfferedFirstAndGuaranteesComeRound)
{
    ChestsSave& chests = Save().chest;
    chests.ReciveReward({ChestType::Season, 2});
    EXPECT_EQ(chests.GetReward(), nullptr);
    chests.ReciveReward({ChestType::Wooden, 1});
    chests.ReciveReward({ChestType::Golden, 1});
    EXPECT_EQ(chests.GetReward()->Type, ChestType::Golden);
    chests.OpenReward(ChestType::Golden);
    EXPECT_EQ(chests.GetReward()->Type, ChestType::Wooden);

    const int period = Config().EquipmentGolden;
    for (int opening = 1; opening <= 2 * period; ++opening)
        EXPECT_EQ(chests.OpenEquipmentGoldren(), opening % period == 0);
}

TEST_F(RecordsTest, CountersAtTheEdgesOfTheirRangeNeitherOverflowNorStop)
{
    constexpr int top = std::numeric_limits<int>::max();
    for (const int count : {std::numeric_limits<int>::min(), -2, 0, top})
    {
        SCOPED_TRACE(count);
        RelaunchWith("Chest", fmt::format(R"({{"CountEquipmentGolden":{0},"CountSpecialSeason":{0}}})", count));
        int prizes = 0;
        for (int opening = 0; opening < Config().EquipmentGolden; ++opening)
            prizes += Save().chest.OpenEquipmentGoldren();
        for (int opening = 0; opening < Config().SpecialSeason; ++opening)
            prizes += Save().chest.OpenSpecialSeason();
        EXPECT_EQ(prizes, 2) << "each guarantee comes round within its period";
    }

    const int piece = Tables().Equipment.Dictionary.Keys().front();
    RelaunchWith("Collection",
                 fmt::format(R"({{"Equipment":[{{"Key":{},"Value":{{"Count":{},"Level":0}}}}]}})", piece, top));
    RelaunchWith("Special", fmt::format(R"({{"Dictionary":[{{"Key":0,"Value":{{"Count":{},"Level":0}}}}]}})", top));
    Save().collection.ReciveReward(EquipmentData{piece, 50});
    Save().special.ReciveReward({0, 50});
    EXPECT_GT(Save().collection.Equipment.At(piece)->Count, 0);
    EXPECT_GT(Save().special.Dictionary.At(0)->Count, 0);

    RelaunchWith("User", fmt::format(R"({{"CloudVersion":{}}})", top - 1));
    for (int upload = 0; upload < 2; ++upload)
        AppManager::Cloud->PostUserData();
    EXPECT_EQ(Save().user.CloudVersion, top) << "a number that cannot grow stays";
}

TEST_F(RecordsTest, CountdownsStartOnceAndSurviveQuitting)
{
    Save().chest.InitOpenTime();
    const auto ends = [] {
        return std::pair(Save().chest.LastOpenTime, Save().shop.Packages.At(PackageType::StarterPack)->LastTime);
    };
    const auto before = ends();
    EXPECT_GT(before.second, Clock::Trusted());
    Relaunch(1);
    Save().chest.InitOpenTime();
    EXPECT_EQ(ends(), before);
}

TEST_F(RecordsTest, TheClosetPackChangesDailyOnceAdsAreRemoved)
{
    const auto offered = [] {
        return Tables().Package.Dictionary.At(PackageType::ClosetPack).Rewards.front().As<SpecialRwData>()->Id;
    };
    Config().SpecialClosetpack = {4, 5, 6};
    const int fromTable = offered();
    Save().shop.NextDay();
    EXPECT_EQ(offered(), fromTable);

    Save().general.SetReward(false);
    for (const int id : {5, 6, 4})
    {
        Save().shop.NextDay();
        EXPECT_EQ(offered(), id);
    }
    Config().SpecialClosetpack.clear();
    Save().shop.NextDay();
    EXPECT_EQ(offered(), 4);
}
