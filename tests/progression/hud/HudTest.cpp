/*
 * Drives the main screen with short scripts of taps and expectations, and checks the buttons, the
 * upgrade list, the renovation, the shop button, the helper offer and the money labels. Tests that
 * need a running restaurant begin with OpenStations, which brings the save to a known state and
 * returns to the game before anything is looked at. Progress is shared through DataManager's Save,
 * the level tables through Base and the tuning values through Live, so expected prices and rewards
 * are read from there. A change made straight in the save is followed by ComeBackAfter or by
 * reopening the window, so that the screen is looked at after the change.
 */
#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "database/DatabaseManager.h"
#include "engine/text/Format.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Layout.h"
#include "progression/level/MainGameManager.h"
#include "progression/RewardTest.h"
#include "restaurant/registries/DictionaryStat.h"
#include "script/Screen.h"
#include "script/Staging.h"

class HudTest : public RewardTest
{
protected:
    // Looked up on each call, so after a renovation it gives the row of the new level. A value of
    // the old level has to be copied before the move.
    static const LevelEntity& Level() { return *DataManager::Base->Zone.Level(); }
    static void SetCoins(double coins) { DataManager::Save->User()->SetCurrency(CurrencyType::Coin, coins); }

    /// Opens the stations with that many level-ups, and shows the HUD afresh.
    void OpenStations(int level)
    {
        Staging::OpenStations(level);
        // Saved before coming back, so that the HUD shown afresh belongs to the stations just
        // opened.
        DataManager::Save->Machine()->Save();
        ComeBackAfter(0);
        Run("back\nwait 0.5");
    }

    void BuyFirstCard() { Run("tap UIUpgrades/imgBuy"); }
};

// Opening a station with no level-ups is already enough to bring out both buttons.
TEST_F(HudTest, ButtonsWaitForTheFirstStationAndKeepToTheirMode)
{
    Run("wait 0.5\nexpect hidden btnUpgrades\nexpect hidden btnRenovate");
    OpenStations(0);
    Run("expect visible btnUpgrades\nexpect visible btnRenovate\nexpect hidden btnExit\nexpect hidden btnOffer");

    SetCoins(0);
    Run("expect hidden btnUpgrades/objNoti");
    // The badge needs no more than the exact price of the first upgrade: it is hidden at 0 coins
    // and shown at the price itself.
    SetCoins(Level().Upgrade.front().Price);
    Run("expect visible btnUpgrades/objNoti");
}

// First stands at 0 while the first upgrade is unbought and at -1 once none is left. The tap with
// 0 coins must leave it at 0.
TEST_F(HudTest, AnUpgradeIsPaidOnceFeedsThePiggyAndNeverComesBack)
{
    OpenStations(0);
    Run("tap btnUpgrades\nwait 0.5");
    const std::vector<UpgradeEntity>& upgrades = Level().Upgrade;

    SetCoins(0);
    BuyFirstCard();
    EXPECT_EQ(DataManager::Save->Upgrade()->First, 0);

    double piggy = 0;
    for (const UpgradeEntity& upgrade : upgrades)
    {
        // The balance is set anew for each card to exactly its price. The tap goes to the top card
        // every time, so the loop works only if a bought card has left the list when it is
        // reopened.
        SetCoins(upgrade.Price);
        BuyFirstCard();
        // A balance still at the price would mean that the tap bought nothing.
        EXPECT_LT(Coins(), upgrade.Price);
        piggy += upgrade.Piggy;
        Run("back\ntap btnUpgrades\nwait 0.5");
    }
    EXPECT_EQ(DataManager::Save->Upgrade()->First, -1);
    Run("expect visible UIUpgrades/objNone\nwait 3");
    EXPECT_NEAR(Balance(CurrencyType::Piggy), piggy, 1e-6);
}

TEST_F(HudTest, TheListIsAsHighAsItsRows)
{
    OpenStations(0);
    const int upgrades = static_cast<int>(Level().Upgrade.size());
    // Buys from the front until `left` upgrades remain, reopens the list and measures from the
    // bottom edge of the lowest row to the top edge of the piggy. Heights grow upwards, so the
    // lowest edge is the smallest min.y. With 10 upgrades and 3 left, indices 0 to 6 are bought.
    // Purchases add up over the calls, so the calls must go from more rows left to fewer.
    const auto emptyBelowRows = [&](int left) {
        for (int index = 0; index < upgrades - left; ++index)
            DataManager::Save->Upgrade()->Buy(index);
        DataManager::Save->Upgrade()->Save();
        ComeBackAfter(0);
        Run("back\ntap btnUpgrades\nwait 1");
        // The extents are read straight afterwards, so the layout has to be brought up to date
        // with the rows first.
        Layout::Refresh();
        float lastRow = Screen::Extent(Screen::FindAll("UIUpgrades/UIUpgradeItem").front()).min.y;
        for (const Node* row : Screen::FindAll("UIUpgrades/UIUpgradeItem"))
            lastRow = std::min(lastRow, Screen::Extent(row).min.y);
        return lastRow - Screen::Extent(Screen::FindVisible("UIUpgrades/piggy")).max.y;
    };
    // One row, or a few, leave no more cream under them than the gap between two rows; a long list scrolls.
    for (const int left : {3, 1})
        EXPECT_LT(emptyBelowRows(left), 60) << left << " rows";
}

// The three tries differ in one condition at a time: money without the upgrades, the upgrades
// without money, then both. The first two must leave the player on level 2.
TEST_F(HudTest, RenovatingTakesEveryConditionAndStartsTheNextLevelAfresh)
{
    OpenStations(1000);
    // A refused try leaves its window open, which is why the failing tries are followed by "back"
    // before the button is tapped again.
    const auto tryWith = [&](double coins) {
        SetCoins(coins);
        Run("tap btnRenovate\nwait 0.5\ntap UIRenovate/imgUnlock");
    };
    const double price = Level().Renovate;

    tryWith(price);
    Run("expect User.Level == 2\nback");

    for (int index = 0; index < std::ssize(Level().Upgrade); ++index)
        DataManager::Save->Upgrade()->Buy(index);
    tryWith(0);
    Run("expect User.Level == 2\nback");

    // Copied before the move, because Level() may already give the next level's row when the
    // reward is compared.
    const int chests = Level().Chest;
    tryWith(price);
    ASSERT_TRUE(DataManager::Save->Chest()->GetReward());
    EXPECT_EQ(DataManager::Save->Chest()->GetReward()->Value, chests);
    Run("await scene Zone0_3\nwait 0.5");
    // Level() now reads the new level, so this is its starting money and nothing of the old
    // balance is carried over.
    EXPECT_EQ(Coins(), Level().Base);
    EXPECT_EQ(DataManager::Save->Upgrade()->First, 0);
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(HudTest, TheRenovationShowsTheGiftAndTheHintOnlyWhereTheyHold)
{
    OpenStations(1000);
    // With the stations open and the price in hand, the missing upgrades are what is left to
    // decide the hint.
    SetCoins(Level().Renovate);
    // A reference into the shared level table, which is handed out as const. Writing through it
    // changes the chest count that the window finds when it is next opened.
    auto& chests = const_cast<LevelEntity&>(Level()).Chest;
    const Node* window = nullptr;
    std::optional<float> fullHeight;
    // The first case shows both gift and hint and so sets the full height; the later ones leave
    // out at least one and must be lower. The unbought cases come before the bought ones because
    // the loop takes no purchase back.
    const struct
    {
        int chests;
        bool bought, gift, hint;
    } cases[] = {{2, false, true, true}, {0, false, false, true}, {2, true, true, false}, {0, true, false, false}};
    for (const auto& [count, bought, gift, hint] : cases)
    {
        chests = count;
        if (bought)
            for (int index = 0; index < std::ssize(Level().Upgrade); ++index)
                DataManager::Save->Upgrade()->Buy(index);
        Run("tap btnRenovate\nwait 0.5");
        EXPECT_EQ(Screen::FindVisible("UIRenovate/objGift") != nullptr, gift) << count << bought;
        EXPECT_EQ(Screen::FindVisible("UIRenovate/objHint") != nullptr, hint) << count << bought;
        window = Screen::FindVisible("UIRenovate/window");
        ASSERT_TRUE(window);
        if (!fullHeight)
            fullHeight = window->Size().y;
        else
            EXPECT_LT(window->Size().y, *fullHeight) << "what is left out leaves no hole";
        Run("back\nwait 0.5");
    }
}

// The shop stays in reach over the map, but the button must not stand over a screen opened in front of the map.
TEST_F(HudTest, TheShopButtonStandsOverTheMapAloneAndNotOverTheShop)
{
    OpenStations(1);
    // Asks for a point where a tap would get through to the button, so a button that exists but is
    // covered counts as out of reach.
    const auto reachable = [] { return Screen::TapPoint(Screen::FindAll("bottom/Shop").at(0)).has_value(); };
    Run("tap btnRenovate\nwait 0.5");
    EXPECT_FALSE(reachable());
    Run("tap btnMap\nwait 0.5");
    EXPECT_TRUE(reachable());
    // The lesson overlay is made when first needed, which may be over the map, and is no screen in front of it.
    ASSERT_FALSE(Tutorial::MadeUI());
    Tutorial::UI();
    EXPECT_TRUE(reachable());
    Run("tap bottom/Shop\nwait 1\nexpect visible UIShop");
    EXPECT_FALSE(reachable());
    Run("back\nwait 0.5\nexpect visible UIMap");
    EXPECT_TRUE(reachable());
    Run("back\nwait 0.5");
    EXPECT_FALSE(reachable());
}

// The checks fall in the middle of each phase. With a cooldown of 60 and a stay of 20, the offer
// must be hidden at 30 and visible at 70, and the round ends at 80. The second round then starts a
// new cycle, with its checks at 110 and 150.
TEST_F(HudTest, TheHelperOfferComesAndGoes)
{
    const GameConfig& config = DataManager::Live->GameConfig;
    for (int round = 0; round < 2; ++round)
    {
        game.Wait(config.CooldownTimeHelper / 2);
        Run("expect hidden btnHelper");
        game.Wait((config.CooldownTimeHelper + config.ExistButtonHelper) / 2);
        Run("expect visible btnHelper");
        game.Wait(config.ExistButtonHelper / 2);
    }
}

TEST_F(HudTest, APauseDoesNotBringBackTheSlowMotionOfAnEndedDrag)
{
    // Play must go to 1 and not to the scale that held before the pause, or the game would stay at
    // 0.2 with no drag left to end it.
    GameTime::SetScale(0.2f);
    MainGameManager::S()->Pause();
    EXPECT_EQ(GameTime::Scale(), 0);
    MainGameManager::S()->Play();
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(HudTest, TheAmountsThatStayInSightTakeANewLanguageAtOnce)
{
    OpenStations(0);
    SetCoins(1234567);
    PostEvent(EventID::AddStat, StatData{Stat::FoodProfit, 1.5f});
    // Prices, one of them with a text of its own.
    Run("tap btnUpgrades\nwait 0.5");
    const std::vector<Node*> labels = Screen::FindAll("UICurrency");
    ASSERT_GE(labels.size(), 2u);
    // A label given a number has to write it again in the new language, 12.3k becoming 12,3k. One
    // given a text keeps it letter for letter, decimal point included.
    labels[0]->Get<UICurrency>()->Set(12345.0);
    labels[1]->Get<UICurrency>()->Set("1.5 km");
    Run("wait 0.5\nexpect text UIFixMain/coins/txtAmount \"1.2M\"\nexpect text txtAllProfit \"x1.5\"");

    Run("language German");
    Run("expect text UIFixMain/coins/txtAmount \"1,2M\"\nexpect text txtAllProfit \"x1,5\"");
    EXPECT_EQ(Screen::TextOf(labels[0]), "12,3k");
    EXPECT_EQ(Screen::TextOf(labels[1]), "1.5 km");
}

TEST_F(HudTest, TheProfitLabelShowsOnlyARaisedProfit)
{
    Run("expect hidden txtAllProfit");
    // One purchase gives the configured profit as it stands, and the stat added later multiplies
    // it. With a configured 2, the label goes from "x2" to "x3".
    DataManager::Save->Shop()->CountAllProfit = 1;
    DataManager::Save->Shop()->Save();
    ComeBackAfter(0);
    const float profit = DataManager::Live->GameConfig.AllProfit;
    Run(Format("expect text txtAllProfit \"x{0:0.##}\"", profit));

    PostEvent(EventID::AddStat, StatData{Stat::FoodProfit, 1.5f});
    Run(Format("expect text txtAllProfit \"x{0:0.##}\"", profit * 1.5f));

    // It has a place of its own, inside the coin pill's outline and beside the amount.
    Layout::Refresh();
    const Rect label = Screen::Extent(Screen::FindVisible("txtAllProfit"));
    const Rect pill = Screen::Extent(Screen::FindVisible("UIFixMain/coins"));
    constexpr Vec2 outline{10, 10};
    // The intersection equals the label only if the label lies wholly inside the pill shrunk by 10
    // on every side. With a pill starting at 0, a label starting at 5 would be cut to 10 and
    // differ.
    EXPECT_EQ(Intersection(label, {pill.min + outline, pill.max - outline}), label);
    EXPECT_FALSE(label.Overlaps(Screen::Extent(Screen::FindVisible("UIFixMain/coins/txtAmount"))));
}
