/*
 * Plays through the whole cycle of events in one long run, with a bot taking the steps between the
 * scripted ones. OpenNextEvent moves the clock past the running event, and FinishSideMap then
 * enters the map, completes its pass, returns home and collects the race prize. Snapshots from
 * Restaurant show whether the home restaurant was left as it was. A shorter test covers side maps
 * whose event runs out.
 */
#include "bot/Bot.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Machines.h"
#include "support/GameTest.h"

namespace
{
class LongRotationTest : public GameTest
{
protected:
    static UserSave* User() { return DataManager::Save->User(); }
    static FarmSave* Pass() { return DataManager::Save->Farm(); }

    static std::vector<int> Restaurant()
    {
        // Snapshots are compared whole, so the order matters: player level, number of workers,
        // then each station's level.
        std::vector<int> state{User()->Level, DictionaryWorker::S()->Count()};
        for (const Machines* station : DictionaryMachine::S()->Values())
            state.push_back(station->Save()->Level);
        return state;
    }

    /// Gets past whatever is in the way of a control, and taps it.
    void Press(std::string_view control)
    {
        SCOPED_TRACE(control);
        Bot bot(game);
        game.Wait(1);
        // Gives the bot at most 60 steps to clear the way. The tap follows either way, with the
        // trace naming the control.
        for (int tries = 0; tries < 60 && !Screen::TapPoint(Screen::FindVisible(control)); ++tries)
            bot.Step();
        game.Tap(control);
        game.Wait(1);
    }

    void OpenNextEvent(std::string_view type)
    {
        // Relaunch takes hours: with 48 left in the event, the game comes back 49 hours later, an
        // hour into the next one.
        game.Relaunch(DataManager::Save->RemoteConfig()->EventTime().TotalSeconds() / 3600 + 1);
        game.EnterGame();
        // On failure this leaves only the helper; the calling test goes on.
        ASSERT_EQ(EnumName(DataManager::Save->RemoteConfig()->CurrentEvent), type);
        Press("IconEvent/imgIcon");
    }

    void BuyForPoints(std::string_view button)
    {
        // Exactly the price of one row, so an empty balance shows that the sale went through.
        User()->SetCurrency(CurrencyType::Point, 60);
        game.Tap(button);
        EXPECT_EQ(User()->Currency.Get(CurrencyType::Point), 0);
    }

    void Travel(std::string_view button, std::string_view scene)
    {
        game.Tap(button);
        game.WaitUntil([&] { return Scene::S()->Name() == scene; }, scene);
        game.Wait(3);
    }

    void FinishSideMap(std::string_view map)
    {
        SCOPED_TRACE(map);
        OpenNextEvent(map);
        const std::string home = Scene::S()->Name();
        // Taken after OpenNextEvent, because the bot may play at home while it clears the way to
        // the icon.
        const std::vector<int> restaurant = Restaurant();
        // Both side maps use the same pass save, so this also shows that a premium track bought in
        // one event is gone by the next.
        EXPECT_FALSE(Pass()->BoughtPremium);
        Travel("objEnter", map);
        EXPECT_TRUE(Screen::FindVisible("UIWelcomeUniverse"));

        Bot bot(game);
        while (!std::ranges::all_of(Pass()->DicMission.Values(), &MissionFarmSave::IsReached))
            bot.Step();

        Press("IconEvent/imgIcon");
        Run("tap btnPremium\ntap objNotiNormal\nwait 1\ntap objNotiPremium\nwait 4");
        EXPECT_TRUE(Pass()->DicMission.At(0)->Normal && Pass()->DicMission.At(0)->Premium);
        Run("tap btnLeaderBoard\nawait visible UILeaderBoard\nwait 5");

        Press("IconEvent/imgIcon");
        Run("tap objExit\nwait 1");
        Travel("UIConfirm/buttonYes", home);
        EXPECT_EQ(Restaurant(), restaurant);

        game.SkipTime(Pass()->TimeLeaderBoard());
        const double diamonds = User()->Currency.Get(CurrencyType::Diamond);
        Run("await visible UIEndLeaderBoard\nwait 1\ntap btnTake\nwait 4");
        EXPECT_GT(User()->Currency.Get(CurrencyType::Diamond), diamonds);
    }
};

TEST_F(LongRotationTest, EveryEventComesInTurnAndCanBePlayedOut)
{
    game.StartEvent("Noel");
    // The order here must match the calls below, or the type check in OpenNextEvent fails.
    DataManager::Save->RemoteConfig()->Configs[RemoteConfigKey::Event] = "Noel,7|Jerwelry,7|Farm,7|Lotto,7|Moon,7";
    game.StartAt("Zone1_2");
    Bot(game).PlayFor(120);
    Press("IconEvent/imgIcon");
    BuyForPoints("UINoelItemCurrency/uiButtonCurrency");

    OpenNextEvent("Jerwelry");
    BuyForPoints("UIJerwelryItemCurrency/uiButtonCurrency");

    FinishSideMap("Farm");

    OpenNextEvent("Lotto");
    Run("tap UIDaily/btnClaim\nwait 4\nback\nwait 1\ntap tabItems#2\ntap itemFree/objBuy\nwait 4");
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Customer, 50);
    // The check-in gives 4 tickets, the merchant's free row 2 and this achievement 2, which makes
    // the 8 expected before the spin.
    Run("tap tabItems#1\ntap objClaim\nwait 4\ntap tabItems#0\nexpect User.Currency.Ticket == 8\ntap btnSpin");
    game.WaitUntil([] { return !MainGameScene::S()->LockTutorial; }, "the wheel to stop");

    FinishSideMap("Moon");
}

using SideMapEndTest = GameTest;

TEST_F(SideMapEndTest, AMapStaysPlayableWhenItsEventEndsAndCannotBeEnteredAgain)
{
    game.StartEvent("Moon");
    game.StartAt("Zone0_5");
    // The event's screen is opened while the event runs and is still up after its end, so objEnter
    // can be tapped but must leave the scene unchanged.
    Run("tap IconEvent/imgIcon\nwait 1\nskip 200\nwait 2\ntap btnTake\nwait 4");
    Run("tap objEnter\nwait 10\nexpect scene Zone0_5");

    game.StartEvent("Farm");
    game.StartAt("Farm");
    // The end of the event does not put the player off the map; only the relaunch brings them
    // home.
    Run("bot 60\nskip 200\nbot 60\nexpect scene Farm\nrelaunch\nenter\nbot 30\nexpect scene Zone0_5");
}
} // namespace
