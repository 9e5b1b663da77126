/*
 * Checks the race on the leader board: the prize at its end, the times it shows and the name on
 * the player's row. Each test starts the Farm event from a normal zone, then sets up progress,
 * clock, language or account and reads what the screen shows.
 */
#include "core/tutorial/Tutorial.h"
#include "engine/text/Localization.h"
#include "events/leaderboard/UILeaderBoard.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "support/GameTest.h"

namespace
{
using LeaderBoardTest = GameTest;

TEST_F(LeaderBoardTest, ThePrizeWaitsUntilItIsTakenAndIsPaidOnce)
{
    const auto offered = [] { return Screen::FindVisible("UIEndLeaderBoard/btnTake") != nullptr; };
    const auto diamonds = [] { return DataManager::Save->User()->Currency.Get(CurrencyType::Diamond); };
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    DataManager::Save->Farm()->Users[0]->SetComplete(100);
    DataManager::Save->User()->SetComplete(100);
    game.SkipTime(DataManager::Save->Farm()->TimeLeaderBoard());
    game.WaitUntil(offered, "the end of the race");

    // Starting over without taking the prize must offer it again. Going back then counts as taking
    // it and pays 300; the third start must neither offer nor pay.
    game.StartAt("Zone0_2");
    game.WaitUntil(offered, "the prize that was left");
    const double before = diamonds();
    game.Back();
    game.Wait(4);
    EXPECT_EQ(diamonds(), before + 300);

    game.StartAt("Zone0_2");
    game.Wait(4);
    EXPECT_FALSE(offered());
    EXPECT_EQ(diamonds(), before + 300);
}

TEST_F(LeaderBoardTest, AFinisherHasNoTimeWhenTheBoardWasNeverOpenedDuringTheRace)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    DataManager::Save->Farm()->Users.at(1)->SetComplete(100);
    game.SkipTime(TimeSpan::FromDays(4));
    DataManager::Save->User()->ResetRank();
    game.StartAt("Zone0_2");
    MainGameScene::S()->Show<UILeaderBoard>();
    game.Wait(1);
    EXPECT_EQ(Screen::TextOf(Screen::FindAll("UILeaderBoard/completeTxt").at(0)), "100%");
    // No row may make up a finishing time, since the board was not opened while the race ran.
    for (Node* time : Screen::FindAll("UILeaderBoard/timeUserTxt"))
        EXPECT_EQ(Screen::TextOf(time), "");
}

TEST_F(LeaderBoardTest, ThePlayersTimeRunsFromTheStartOfTheRaceWhateverTheDeviceClockSays)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    MainGameScene::S()->Show<UILeaderBoard>();
    game.Wait(1);
    for (const double days : {3.0, -3.0})
    {
        SCOPED_TRACE(days);
        // Shifts add up, so each is undone at the end of its round. Only seconds of game time have
        // passed, so the text must name seconds and no days, even with the device 3 days off.
        game.GetClock().ShiftDevice(TimeSpan::FromDays(days));
        game.Wait(2);
        const std::string shown = Screen::TextOf(Screen::FindVisible("UILeaderBoard/txtYourTime"));
        EXPECT_THAT(shown, testing::HasSubstr(Translate("Time/Seconds")));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr(Translate("Time/Days"))));
        game.GetClock().ShiftDevice(TimeSpan::FromDays(-days));
    }
}

TEST_F(LeaderBoardTest, APlayerWithoutAnAccountIsCalledYouInTheirLanguage)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    Run("language Spanish");
    MainGameScene::S()->Show<UILeaderBoard>();
    game.Wait(1);
    // The row reads as rank, name and progress. Spanish puts a non-breaking space before the
    // percent sign, unlike the row in the next test.
    EXPECT_THAT(Screen::TextOf(Screen::FindVisible("UILeaderBoard")), testing::HasSubstr("1 Tú 0\u00a0%"));
}

TEST_F(LeaderBoardTest, OnlyTheFirstLookAtTheBoardSignsInAndPutsTheAccountsNameOnThePlayersRow)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    // Taking the board's tutorial off the completed ones makes the next opening count as the
    // first.
    std::erase(DataManager::Save->Tutorial()->Complete, int{Tut::LeaderBoard});
    Settings::S()->accountId = "g1";
    // The second round brings a new account name, but the row must keep the one taken at the first
    // look.
    for (const char* name : {"Chef Ana", "Chef Bo"})
    {
        Settings::S()->accountName = name;
        MainGameScene::S()->Show<UILeaderBoard>();
        game.Wait(1);
        EXPECT_THAT(Screen::TextOf(Screen::FindVisible("UILeaderBoard")), testing::HasSubstr("1 Chef Ana 0%"));
        game.Back();
    }
    EXPECT_EQ(DataManager::Save->User()->name, "Chef Ana");
}
} // namespace
