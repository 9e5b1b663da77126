/*
 * Plays the timed events: two points shops and the lotto with its wheel, pack, achievements,
 * merchant and daily check-in. Open picks the event before starting the scene, sets known balances
 * and goes in through the event icon; OpenWheel does this for the lotto and closes the check-in on
 * top. Balance waits before it reads, so a check made through it also lets game time pass.
 */
#include "core/events/Channels.h"
#include "database/DatabaseManager.h"
#include "events/lotto/UIDaily.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/offline/UIOfflineReward.h"
#include "support/GameTest.h"

namespace
{
using enum CurrencyType;

class FestivalTest : public GameTest
{
protected:
    static bool Sees(std::string_view selector) { return Screen::FindVisible(selector) != nullptr; }
    static std::string Label(std::string_view selector) { return Screen::TextOf(Screen::FindAll(selector).at(0)); }
    static UserSave* User() { return DataManager::Save->User(); }

    /// After the tokens have landed.
    double Balance(CurrencyType type)
    {
        game.Wait(4);
        return User()->Currency.Get(type);
    }

    void Open(std::string_view event, CurrencyType currency, double amount)
    {
        game.StartEvent(event);
        game.StartAt("Zone0_2");
        User()->ClearPoint();
        User()->SetCurrency(currency, amount);
        // Zeroed last, so the diamonds a test finds are those it earned. Passing Diamond as the
        // currency would therefore still start with none.
        User()->SetCurrency(Diamond, 0);
        // The check-in may open by itself at the start, and it would cover the icon.
        if (Sees("UIDaily"))
            game.Back();
        game.Tap("IconEvent/imgIcon");
        game.Wait(0.6);
    }

    void OpenWheel(double tickets)
    {
        Open("Lotto", Ticket, tickets);
        game.Tap("UIDaily/btnClose");
    }
};

TEST_F(FestivalTest, ANoelRowSellsOnceAndAForeverRowWhilePointsLast)
{
    // A row costs 60 points and pays 20 diamonds. Here the second tap on a sold row changes
    // nothing, while the second shop sells twice from 120 points and has none left for the third
    // tap.
    Open("Noel", CurrencyType::Point, 120);
    game.Tap("UINoelItemCurrency/uiButtonCurrency");
    game.Tap("UINoelItemCurrency/uiButtonCurrency");
    EXPECT_EQ(Balance(Diamond), 20);
    EXPECT_EQ(Label("balance"), "60");
    EXPECT_EQ(User()->Point, std::vector{0});

    Open("Jerwelry", CurrencyType::Point, 120);
    for (int i = 0; i < 3; ++i)
        game.Tap("UIJerwelryItemCurrency/uiButtonCurrency");
    EXPECT_EQ(Balance(Diamond), 40);
    EXPECT_EQ(Label("txtPoint"), "0");
}

TEST_F(FestivalTest, AShopStillSellsWhenItsEventEndsUnderIt)
{
    Open("Noel", CurrencyType::Point, 60);
    // The open shop outlives its event and only loses the remaining time from its label. Once
    // closed, it leaves no icon to come back through.
    game.SkipTime(TimeSpan::FromDays(8));
    game.Wait(2);
    EXPECT_EQ(Label("UIEventNoel/txtTime"), "Event ends in: ");
    game.Tap("UINoelItemCurrency/uiButtonCurrency");
    game.Back();
    EXPECT_EQ(Balance(Diamond), 20);
    EXPECT_FALSE(Sees("UIEventNoel"));
    EXPECT_FALSE(Sees("UIIconEventPoint"));
}

TEST_F(FestivalTest, AKindOfEventWithoutAnIconShowsNone)
{
    game.StartEvent("Universe");
    game.StartAt("Zone0_2");
    EXPECT_TRUE(DataManager::Save->RemoteConfig()->EnableEvent());
    EXPECT_FALSE(Sees("IconEvent"));
}

TEST_F(FestivalTest, ASpinLocksTheScreenAndPaysTheDrawnCell)
{
    game.Frames(2);
    // With every other rate at 0 the draw can only land on cell 6, whose prize is 100 diamonds.
    for (SpinLottoEntity& cell : DataManager::Base->SpinLotto.List)
        cell.Rate = 0;
    DataManager::Base->SpinLotto.List[6].Rate = 1;
    OpenWheel(3);
    game.Tap("btnSpin");
    // Neither going back nor the close button may end the spin; LockTutorial stays set until the
    // wheel stops.
    game.Back();
    EXPECT_FALSE(game.TryTap(Screen::FindVisible("UIEventLotto/btnClose")));
    game.WaitUntil([] { return !MainGameScene::S()->LockTutorial; }, "the wheel to stop");
    EXPECT_EQ(Balance(Diamond), 100);
    EXPECT_TRUE(Sees("UIItemSpinLotto#6/objLight"));

    // A spin costs 2 tickets, so 1 of the 3 is left and this tap brings up the pack instead. Its
    // 40 tickets make 41.
    game.Tap("btnSpin");
    game.Wait(0.6);
    game.Tap("UIOfferLotto/objBuy");
    EXPECT_EQ(Balance(Ticket), 41);
}

TEST_F(FestivalTest, ASpinThatIsCutOffGivesItsTicketsBack)
{
    OpenWheel(2);
    game.Tap("btnSpin");
    // Tickets are taken when the spin starts. It must still be running when the scene restarts, or
    // there would be nothing to give back.
    EXPECT_EQ(Balance(Ticket), 0);
    game.StartAt("Zone0_2");
    EXPECT_EQ(Balance(Ticket), 2);

    OpenWheel(2);
    game.Tap("btnSpin");
    EXPECT_EQ(Balance(Ticket), 0);
    game.Relaunch();
    game.EnterGame();
    EXPECT_EQ(Balance(Ticket), 2);
}

TEST_F(FestivalTest, ThePackClosesWithTheEvent)
{
    OpenWheel(0);
    game.Tap("btnSpin");
    // Asserted, because the check at the end would pass just as well if the pack had never opened.
    ASSERT_TRUE(Sees("UIOfferLotto"));
    game.SkipTime(TimeSpan::FromDays(8));
    game.Wait(2);
    EXPECT_FALSE(Sees("UIOfferLotto"));
}

TEST_F(FestivalTest, AnAchievementIsFollowedLiveAndCarriesItsSurplusOver)
{
    OpenWheel(0);
    game.Tap("tabItems#1");
    EXPECT_FALSE(Sees("objClaim"));
    // The first goal is 50, so claiming it leaves 180 towards the next goal of 200, too little for
    // another notice.
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Customer, 230);
    EXPECT_TRUE(Sees("UINotiAchievementLotto"));
    game.Tap("objClaim");
    EXPECT_EQ(Label("UIItemAchievementLotto#3/txtProgress"), "180 / 200");
    EXPECT_FALSE(Sees("UINotiAchievementLotto"));
    game.Back();
    EXPECT_EQ(Balance(Ticket), 2);
}

TEST_F(FestivalTest, MerchantRowsSellUpToTheirLimit)
{
    OpenWheel(0);
    game.Tap("tabItems#2");
    EXPECT_TRUE(Sees("UINotiMerchantLotto"));
    game.Tap("itemFree/objBuy");
    EXPECT_FALSE(Sees("UINotiMerchantLotto"));
    game.Tap("UIItemMerchantLottoNormal#2/objBuy");
    game.Tap("UIItemMerchantLottoNormal#2/objBuy");
    game.Tap("UIItemMerchantLottoNormal#2/objSoldOut");
    EXPECT_EQ(Balance(Ticket), 162);
    EXPECT_EQ(Balance(Diamond), 600);
}

TEST_F(FestivalTest, TheCheckInPaysOnceADayAndOpensAtTheStart)
{
    Open("Lotto", Ticket, 0);
    game.Tap("btnClaim");
    game.Tap("btnClaim");
    EXPECT_EQ(Balance(Ticket), 4);

    // 25 hours on is the next day, whose check-in opens unasked and pays another 4. The offline
    // reward may lie over it and is hidden first.
    game.Relaunch(25);
    game.EnterGame();
    game.Wait(1);
    if (Sees("UIOfflineReward"))
        MainGameScene::S()->Hide<UIOfflineReward>();
    game.Wait(1);
    game.Tap("UIDaily/btnClaim");
    EXPECT_EQ(Balance(Ticket), 8);
}

TEST_F(FestivalTest, TheLottoButtonShowsOneDotWhileAnyOfItsNewsWaits)
{
    constexpr std::string_view dot = "UIIconEventLotto/UINotiLink/content";
    Open("Lotto", Ticket, 0);
    game.Tap("UIDaily/btnClaim");
    game.Wait(3);
    game.Back();
    game.Back();
    // The check-in is done, but the merchant's free tickets wait.
    EXPECT_TRUE(Sees(dot));
    // Bought on the save rather than on the screen, so the event is raised by hand to let the dot
    // hear of it.
    DataManager::Save->MerchantLotto()->Buy(MerchantLottoSave::FreeRow);
    Channels::S()->evtReceivedMerchantLotto.Raise(MerchantLottoSave::FreeRow);
    EXPECT_FALSE(Sees(dot));
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Customer, 60);
    EXPECT_TRUE(Sees(dot));
}

TEST_F(FestivalTest, ACheckInRecordBelowItsFirstDayPaysTheFirstDay)
{
    game.StartEvent("Lotto");
    game.StartAt("Zone0_2");
    game.SetState("DailyLotto.Day", -3);
    User()->SetCurrency(Ticket, 0);
    MainGameScene::S()->Show<UIDaily>();
    game.Tap("UIDaily/btnClaim");
    EXPECT_EQ(Balance(Ticket), 4);
    EXPECT_EQ(DataManager::Save->DailySave()->Day, 1);
}
} // namespace
