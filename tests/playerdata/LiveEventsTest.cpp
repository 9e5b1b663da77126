#include "playerdata/SaveTest.h"

using Vorn::Remote::EventType;
using LiveEventsTest = SaveTest;

TEST_F(LiveEventsTest, AnyRotationTextGivesAUsableRotation)
{
    const std::pair<const char*, const char*> cases[] = {{"Xmas,5|Lotto,3", "Noel5 Lotto3 "},
                                                         {"None,5|1,2", "Moon2 "},
                                                         {"Moon|Moon,x|Moon,0|Moon,2000000000|Farm,1", "Farm1 "},
                                                         {"", "Jerwelry7 Farm7 Lotto7 Moon7 "}};
    for (const auto& [text, expected] : cases)
    {
        RemoteConfigSave config("RemoteConfig");
        config.Configs[RemoteConfigKey::Event] = text;
        std::string rotation;
        for (const EventData& event : config.Events())
            rotation += fmt::format("{}{} ", event.Type, event.Day);
        EXPECT_EQ(rotation, expected);
    }
}

TEST_F(LiveEventsTest, TheRotationTakesOneStepHoweverLongThePlayerWasAway)
{
    Save().remoteConfig.CheckEvent();
    EXPECT_FALSE(Save().remoteConfig.EnableEvent()) << "events wait for their tutorial";

    StartEvents("");
    EXPECT_TRUE(Save().remoteConfig.EnablePointEvent());
    for (const EventType type : {EventType::Farm, EventType::Lotto, EventType::Moon, EventType::Jerwelry})
    {
        Relaunch(24 * 30);
        EXPECT_FALSE(Save().remoteConfig.EnableEvent());
        Save().remoteConfig.CheckEvent();
        EXPECT_TRUE(Save().remoteConfig.IsRunning(type)) << EnumName(type);
        EXPECT_EQ(Save().remoteConfig.EventTime(), TimeSpan::FromDays(7));
    }
}

// A clock that runs into the last days of the calendar must leave the events whole: they end with the calendar.
TEST_F(LiveEventsTest, TheRotationKeepsItsEventsToTheEndOfTheCalendar)
{
    StartEvents("");
    for (const TimeSpan left : {TimeSpan::FromDays(6), TimeSpan::FromHours(1), TimeSpan()})
    {
        game.SkipTime(DateTime::Max() - left - Clock::Trusted());
        Relaunch();
        EXPECT_EQ(Save().remoteConfig.Events().size(), 4u);
        Save().remoteConfig.CheckEvent();
        EXPECT_NEAR(Save().remoteConfig.EventTime().TotalSeconds(), left.TotalSeconds(), 1);
    }
}

TEST_F(LiveEventsTest, ASideMapStartsCleanWithItsOwnPassButNeverUnderThePlayer)
{
    StartEvents("Moon,7|Farm,7");
    Tables().Farm.Dictionary.Remove(Tables().Farm.Dictionary.Count() - 1);
    Save().tutorial.Complete.push_back(1002);
    Save().user.SetCurrency(CurrencyType::Universe, 50);
    Save().machineUniverse.Get(1000)->Open();
    Save().machine.Get(0)->Open();
    Save().farm.BuyPremium();
    Save().farm.Update();

    SetMode(GameMode::Universe);
    NextEvent();
    EXPECT_EQ(Save().remoteConfig.Universe, Universe::Moon);

    SetMode(GameMode::Normal);
    NextEvent();
    EXPECT_EQ(Save().remoteConfig.Universe, Universe::Farm);
    EXPECT_EQ(Save().farm.DicMission.Count(), Tables().Farm.Dictionary.Count());
    EXPECT_FALSE(Save().farm.BoughtPremium || Save().farm.TimeStart.IsSet() || Save().tutorial.IsComplete(1002));
    EXPECT_EQ(OnFile("User")["Currency"]["Universe"], -1.0);
    EXPECT_EQ(OnFile("MachineUniverse")["Dictionary"], Json::Array());
    EXPECT_TRUE(Save().machine.Get(0)->IsOpen);
}

TEST_F(LiveEventsTest, SeasonsSkipWhatCannotBeFeaturedAndMoveOneStepPerAbsence)
{
    Save().chest.InitSeasonTime();
    for (const int id : {5, 1, 10})
    {
        EXPECT_EQ(Save().chest.GetSeason().Id, id);
        Relaunch(24 * 100);
        Relaunch(1);
    }

    const std::pair<const char*, int> lists[] = {{"x|3|999,0.1|4,y|2,0.5", 2}, {"nonsense", 5}, {"11,0.1|3,0.1", 3}};
    const auto featured = [](const char* list) {
        Save().remoteConfig.Configs[RemoteConfigKey::Season] = list;
        return ChestsSave("Chest").GetSeason().Id;
    };
    for (const auto& [list, id] : lists)
        EXPECT_EQ(featured(list), id) << list;
    StartEvents("Noel,7");
    EXPECT_EQ(featured("11,0.1|3,0.1"), 11);
}

TEST_F(LiveEventsTest, RivalsRunOnlyOnceThePlayerDoesAndForALimitedTime)
{
    StartEvents("Farm,7");
    Config().ValueMinuteOfflineBot = {0.1f, 0.1f};
    Config().MaxMinuteOfflineBot = 300;
    FarmSave& race = Save().farm;
    const auto rivalAfter = [&](double hours) {
        game.SkipTime(TimeSpan::FromHours(hours));
        race.CalculatorBot();
        return race.Users.at(9)->Complete;
    };
    EXPECT_EQ(rivalAfter(5), 0);

    Tables().Zone.Dictionary.At(200).Dictionary.At(0).Machine = {{2000, {.Milestone = {9}}},
                                                                 {2001, {.Milestone = {5, 19}}}};
    *Save().machineUniverse.Get(2000) = {.Level = 9, .IsOpen = true};
    race.Calculator();
    EXPECT_EQ(race.Users[0]->Complete, 33.33f);
    EXPECT_EQ(rivalAfter(2), 12);
    EXPECT_EQ(rivalAfter(10), 42);

    for (const auto& [complete, rank] : {std::pair{42.0f, 0}, {41.0f, 9}})
    {
        race.Users[0]->SetComplete(complete);
        race.EndLeaderboard();
        EXPECT_EQ(OnFile("User")["rank"], rank);
    }
}

TEST_F(LiveEventsTest, APlayerWhoNeverRanComesLast)
{
    StartEvents("Moon,7");
    Save().farm.EndLeaderboard();
    EXPECT_EQ(Save().user.rank, 9);
}

TEST_F(LiveEventsTest, LottoMissionsCountOnlyDuringTheLottoAndCarryOver)
{
    using enum LottoMissionType;
    StartEvents("Jerwelry,7|Lotto,7");
    AchievementLottoSave& missions = Save().achievementLotto;
    AchievementLottoEntity& customers = Tables().AchievementLotto.Dictionary.At(Customer);
    customers.Milestone = {50, 100};
    missions.Tracking(Customer, 70);
    EXPECT_EQ(missions.Mission[Customer], 0);

    NextEvent();
    missions.Tracking(Customer, 170);
    missions.Claim(customers);
    EXPECT_EQ(missions.Mission[Customer], 120);
    missions.Claim(customers);
    missions.Tracking(Customer, 1);
    EXPECT_EQ(missions.Mission[Customer], 20);

    const double target = Tables().AchievementLotto.Online->Target(0);
    for (const auto& [minutes, reached] : {std::pair{target * 0.6, 0}, {target * 0.6, 1}, {600.0, 1}, {2880.0, 2}})
    {
        Relaunch(minutes / 60);
        EXPECT_EQ(Save().achievementLotto.Mission[Online], reached);
    }
}

TEST_F(LiveEventsTest, TheRookieWindowOpensOnceAndCountsOneCheckInPerVisit)
{
    using enum RookieMissionType;
    RookieSave& rookie = Save().rookie;
    Config().TimeRookie = 7;
    Save().user.Zone = 1;
    Save().collection.Equipment.At(Tables().Equipment.GetRandom(Rarity::Rare))->Level = 1;
    rookie.Open();
    const DateTime opened = Clock::Trusted();
    EXPECT_EQ(rookie.Mission[CompleteLevelInZone], Tables().Zone.Dictionary.At(0).Dictionary.Count() - 1);

    for (const auto& [days, day, checkIns] :
         {std::tuple{-2.0, 0, 1}, {3.5, 3, 2}, {3.9, 3, 2}, {4.0, 4, 3}, {7.0, 7, 3}})
    {
        game.GetClock().Set(opened.AddDays(days));
        rookie.Open();
        rookie.CheckDay();
        EXPECT_EQ(rookie.Day, day);
        EXPECT_EQ(rookie.Mission[Checkin], checkIns);
        EXPECT_EQ(rookie.Enable(), days < 7);
    }
    EXPECT_EQ(rookie.Mission[HaveRareEquipment], 1);
    EXPECT_EQ(std::pair(rookie.Equipment.At(1), rookie.Equipment.At(2)), std::pair(1, 0));

    const RookieMissionEntity& row = Tables().RookieMission.Dictionary.At(Checkin);
    rookie.Receive(row, 2);
    rookie.Receive(row, 2);
    EXPECT_EQ(rookie.Point, row.Point[2]);
}
