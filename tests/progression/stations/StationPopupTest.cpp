/*
 * Plays the popups over the stations: unlocking, buying levels by tap and by holding, the star row
 * with its diamond mark, and the place of the popup on screen. OpenPizza gives the usual start,
 * with the pizza station open, a known amount of money and its popup showing. The tests then act
 * through the popup and compare it with the station's save and the money left. Changes to the
 * station's row are made before OpenPizza, because that call starts the game.
 */
#include "engine/draw/Image.h"
#include "progression/host/MainGameScene.h"
#include "progression/stations/UIStar.h"
#include "progression/stations/UIUnlock.h"
#include "progression/stations/UIUpgrade.h"
#include "restaurant/stations/StationFixture.h"

namespace
{
class StationPopupTest : public StationFixture
{
protected:
    void OpenPizza(double money)
    {
        Start();
        Station()->Unlock(false);
        // Set after the unlock, so the test begins with exactly this amount whatever unlocking
        // does to the balance.
        SetMoney(money);
        Run("tap pizza/icon\nwait 0.5");
    }

    /// "*" for a lit star, "." for another.
    static std::string Stars()
    {
        std::string row;
        for (UIStar* star : MainGameScene::S()->Upgrade->GetNode()->GetAllInChildren<UIStar>())
            row += star->GetNode()->Get<Image>()->sprite.Name() == "StarEmpty" ? '.' : '*';
        return row;
    }
};
} // namespace

TEST_F(StationPopupTest, AStationIsUnlockedOnlyOnceItCanBePaidFor)
{
    Start();
    SetMoney(99);
    Run(R"(tap pizza/unlock
           wait 0.5
           tap UIUnlock/imgButton
           expect visible "=You don't have enough coins")");
    EXPECT_FALSE(Station()->IsOpen());
    EXPECT_EQ(Money(), 99);

    // The popup is still open from the refused tap, so its button has to turn green by itself when
    // the money rises. Paying must then leave exactly 0.
    DataManager::Save->User()->IncreaseCurrency(CurrencyType::Coin, 0.2);
    EXPECT_EQ(MainGameScene::S()->Unlock->GetNode()->Find("imgButton")->Get<Image>()->sprite.Name(), "ButtonGreen");
    Run("tap UIUnlock/imgButton\nexpect hidden UIUnlock/frame");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(OpenSpots(), 1);
    EXPECT_TRUE(Station(DishType::HotDog)->EnableOpen());
}

TEST_F(StationPopupTest, HoldingBuysUntilTheMoneyOrTheLevelsRunOut)
{
    OpenPizza(350);
    // Holding stops at level 3, where the 50 left do not pay for another.
    Run("hold UIUpgrade/imgButton 2");
    EXPECT_EQ(Station()->Save()->Level, 3);
    EXPECT_EQ(Money(), 50);

    // This time the levels run out first: three more cost 300 and reach the top at 6, so 600 must
    // stay unspent although the button is still held.
    SetMoney(900);
    const double diamonds = DataManager::Save->User()->Currency.Get(CurrencyType::Diamond);
    Run("hold UIUpgrade/imgButton 1\nexpect visible objMax\nexpect hidden objCurrency\nwait 3");
    EXPECT_EQ(Station()->Save()->Level, 6);
    EXPECT_EQ(Money(), 600);
    EXPECT_EQ(OpenSpots(), 3);
    EXPECT_EQ(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), diamonds + 5);
}

TEST_F(StationPopupTest, StarsComeInRowsAndTheDiamondMarksTheNextMilestone)
{
    // Seven milestones, one per level, fill a row of five stars and then a row of two. Reaching
    // the fifth shows the new row at once, so five lit stars never appear. Diamonds lie at the
    // third and seventh milestones, so the mark shows at levels 2 and 6, when those come next.
    Row().Milestone = {1, 2, 3, 4, 5, 6, 7};
    Row().Reward.assign(7, {});
    Row().Reward[2] = {UpgradeMachineData::Parse("Diamond;1")};
    Row().Reward[6] = {UpgradeMachineData::Parse("Diamond;1")};
    OpenPizza(1e6);
    // At the top the mark stays with the last milestone, which holds diamonds.
    for (const std::string row : {".....", "*....", "**...", "***..", "****.", "..", "*.", "**"})
    {
        EXPECT_EQ(Stars(), row);
        EXPECT_EQ(MainGameScene::S()->Upgrade->PosDiamond()->IsActive(), row == "**..." || row == "*." || row == "**")
            << row;
        // The tap in the last round comes at the top level and must change nothing, as the
        // reopened popup shows.
        Run("tap UIUpgrade/imgButton");
    }
    MainGameScene::S()->Upgrade->Hide();
    Run("tap pizza/icon\nwait 0.5");
    EXPECT_EQ(Stars(), "**");
    EXPECT_TRUE(MainGameScene::S()->Upgrade->PosDiamond()->IsActive()) << "shown again at the top";
}

TEST_F(StationPopupTest, ThePopupStaysOnScreenAndEachBadgeComesBack)
{
    OpenPizza(1e6);
    Station(DishType::HotDog)->Unlock(false);
    SetMoney(1e6);
    EXPECT_FALSE(HasBadge());

    // The popup moves straight from one station to the other without being closed. The badge of
    // the station it leaves must return, and that of the new one must go.
    Station(DishType::HotDog)->OnClick();
    game.Wait(0.5);
    EXPECT_TRUE(HasBadge());
    EXPECT_FALSE(HasBadge(DishType::HotDog));
    const Node* popup = MainGameScene::S()->Upgrade->GetNode();
    // The frame is held at 3.2 to stay on screen, while the bottom part keeps its place at 4.
    EXPECT_NEAR(popup->Find("frame")->Position().x, 3.2f, 0.01f);
    EXPECT_NEAR(popup->Find("bottom")->Position().x, 4, 0.01f);

    Run("tap 540 700\nexpect hidden UIUpgrade/frame");
    EXPECT_TRUE(HasBadge(DishType::HotDog));
}
