/*
 * Plays the shop through its own screens: taps go to selectors, and the results are read from the
 * save, the stat registry and the node tree. SetUp puts the game in Zone0_2, and a test then opens
 * a section with Open or waits for a card with BuyCard. ComeBack relaunches the game with some
 * hours gone by, so a purchase checked after it must have reached the save. Reading a balance lets
 * game time pass, which matters where boosts or offers run out.
 */
#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "shop/store/UIShop.h"
#include "support/Finger.h"
#include "support/GameTest.h"

namespace
{
class ShopTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.StartAt("Zone0_2");
    }

    // Sees wants a visible match, while Has accepts whatever FindAll returns. The cards of the
    // carousel are checked with Has, because a card can be in the tree before its turn to be
    // shown.
    static bool Sees(std::string_view selector) { return Screen::FindVisible(selector) != nullptr; }
    static bool Has(std::string_view selector) { return !Screen::FindAll(selector).empty(); }
    static float Profit() { return DictionaryStat::S()->Get(Stat::FoodProfit); }
    static int Cards(int special) { return DataManager::Save->Special()->Dictionary.At(special)->Count; }
    // Sets the amount rather than adding to it, so a test knows the exact balance before a
    // purchase.
    static void Give(CurrencyType type, double amount) { DataManager::Save->User()->SetCurrency(type, amount); }

    /// After the tokens have landed.
    double Balance(CurrencyType type = CurrencyType::Diamond)
    {
        // The wait comes before the read, so two calls in a row cost eight seconds of game time.
        // Read a stat that may run out before calling this.
        game.Wait(4);
        return DataManager::Save->User()->Currency.Get(type);
    }

    void Open(ShopStatus section = ShopStatus::Package)
    {
        MainGameScene::S()->Show<UIShop>()->SetStatus(section);
        game.Wait(0.6);
    }

    /// Waits for the carousel to bring the card round.
    void BuyCard(const std::string& card)
    {
        Open();
        // The button is found before it can be tapped, so the wait is for a tap point and not for
        // the node. If the card is missing altogether, at(0) throws instead of waiting.
        game.WaitUntil([&] { return Screen::TapPoint(Screen::FindAll(card + "/objBuy").at(0)).has_value(); }, card);
        game.Wait(0.6);
        game.Tap(card + "/objBuy");
    }

    void DoubleTap(std::string_view selector)
    {
        // The point is looked up once, so the second tap lands on the same spot even when the
        // first has removed or changed the button.
        const Vec2 point = game.PointOf(selector);
        game.Tap(point);
        game.Tap(point);
    }

    void ComeBack(double hours)
    {
        // Zero hours tests only that the state was kept; a positive number also moves the offers
        // and boosts on by that time.
        game.Relaunch(hours);
        game.StartAt("Zone0_2");
    }

    void OpenPager()
    {
        game.StartEvent("Lotto");
        DataManager::Save->DailySave()->Recive();
        game.StartAt("Zone0_2");
        game.Tap("Main/Package");
        game.Wait(0.5);
        ASSERT_TRUE(Sees("UIStarterPack/window") && Sees("Navigation/objNext"));
    }

    void ExpectPagerStaysClosed()
    {
        // Looks once a second for eight seconds. The pager comes round to its first page within
        // 6.5 seconds, as ThePagerGoesRoundAndAnArrowRestartsItsWait shows, so one that was still
        // running would turn up here.
        for (int second = 0; second < 8; ++second)
        {
            game.Wait(1);
            ASSERT_FALSE(Sees("UIStarterPack/window") || Sees("UIOfferLotto/window") || Sees("Navigation/posDot"));
        }
    }
};
} // namespace

TEST_F(ShopTest, TheHudLeadsToItsSectionsAndTheBackKeyClosesTheWholeShop)
{
    game.Tap("UIFixItemDiamond");
    game.Wait(0.2);
    EXPECT_TRUE(Sees("UIGemItem#5"));
    game.Back();
    EXPECT_FALSE(Has("UIShop/sc"));

    game.Tap("UIButtonShop");
    // The Rookie lesson leaves the shop open and the Miner lesson closes it. The checks follow the
    // posts without a wait, so the closing has to happen while the event is being handled.
    PostEvent(EventID::StartTutorial, int{Tut::Rookie});
    EXPECT_TRUE(Has("UIShop/sc"));
    PostEvent(EventID::StartTutorial, int{Tut::Miner});
    EXPECT_FALSE(Has("UIShop/sc"));
}

TEST_F(ShopTest, DiamondsAreSoldWithoutLimitAndSurviveAQuitInMidFlight)
{
    Open(ShopStatus::Gem);
    // Both taps must count, unlike those on offers that are sold once. The relaunch follows at
    // once, while the tokens are still on their way, so the diamonds must already be in the save.
    // Buying them also turns off Ads.
    DoubleTap("UIGemItem#1/objBuy");
    ComeBack(0);
    EXPECT_EQ(Balance(), 2 * DataManager::Base->Gem.List[1].Quantity);
    EXPECT_FALSE(DataManager::Save->General()->Ads);
}

TEST_F(ShopTest, TheStarterPackIsGrantedOnceAndGivesWayToTheDailyPack)
{
    game.Tap("Main/Package");
    game.Wait(0.5);
    // The second tap must grant nothing: a pack granted twice would give 500 diamonds and 4 keys
    // instead of 250 and 2.
    DoubleTap("UIStarterPack/objBuy");
    EXPECT_FALSE(Has("Main/Package"));
    ComeBack(0);
    EXPECT_EQ(Balance(), 250);
    EXPECT_EQ(DataManager::Save->User()->Keys.Get(KeyType::Golden), 2);
    Open();
    EXPECT_TRUE(Has("UIDailyPackage") && !Has("UIShop/UIStarterPack"));
}

TEST_F(ShopTest, TheStarterPackRunsOutAndTheDailyPackIsRestockedEachDay)
{
    // The pack is still offered after 71 hours and gone after 73, so its time runs out between the
    // two.
    ComeBack(71);
    EXPECT_TRUE(Has("Main/Package"));
    ComeBack(2);
    EXPECT_FALSE(Has("Main/Package"));
    // Bought once a day, the pack brings the balance to 40 and then to 80. The relaunch without
    // lost time shows that the sold mark is kept, and the 24 hours at the end of the round put the
    // pack back on sale for the next one.
    for (const int day : {1, 2})
    {
        BuyCard("UIDailyPackage");
        ComeBack(0);
        EXPECT_EQ(Balance(), 40 * day);
        Open();
        EXPECT_TRUE(Has("UIDailyPackage/objBought") && !Has("UIDailyPackage/objBuy"));
        ComeBack(24);
    }
}

TEST_F(ShopTest, RemovingTheAdsOpensTheClosetWhichHasAnotherSpecialEachDay)
{
    BuyCard("UIRemoveAllAdsPackage");
    EXPECT_FALSE(DataManager::Save->General()->Reward);
    EXPECT_TRUE(Has("UIClosetPackage") && !Has("UIRemoveAllAdsPackage"));
    // The count of 0 before the purchase shows that the first day's closet did not also hold the
    // second day's special.
    for (const int special : {13, 14})
    {
        EXPECT_EQ(Cards(special), 0);
        BuyCard("UIClosetPackage");
        ComeBack(24);
        EXPECT_GT(Cards(special), 0);
    }
}

TEST_F(ShopTest, AnEventsBoxHasItsOwnLimitAndTurnsBackWhenTheEventEnds)
{
    game.StartEvent("Moon");
    // Late in the event, so that the end of its race does not come between.
    game.SkipTime(TimeSpan::FromDays(5));
    game.StartAt("Zone0_2");
    Open();
    // Four taps on a box with a limit of three: 3 * 150 = 450, and the fourth adds nothing.
    DoubleTap("UIBoxItem/objBuy");
    DoubleTap("UIBoxItem/objBuy");
    EXPECT_EQ(Balance(), 3 * 150);
    EXPECT_TRUE(Has("UIBoxItem#0/objBought"));

    // Eight days on, the event is over while the shop is still open, so the card has to change
    // without being reopened. The box can be bought again although the event's limit was used up,
    // and now brings 120, for 570 in all.
    game.SkipTime(TimeSpan::FromHours(24 * 8));
    game.Wait(1.5);
    EXPECT_FALSE(Has("UIBoxItem/objTime"));
    game.Tap("UIBoxItem/objBuy");
    EXPECT_EQ(Balance(), 3 * 150 + 120);
}

TEST_F(ShopTest, AllProfitIsSoldOnceAndLasts)
{
    Open();
    // A second sale would multiply the profit again, so 2 shows that only one tap counted.
    DoubleTap("UIAllProfit/objBuy");
    EXPECT_EQ(Profit(), 2);
    ComeBack(1);
    EXPECT_EQ(Profit(), 2);
    Open();
    EXPECT_FALSE(Has("UIAllProfit"));
}

TEST_F(ShopTest, ThePiggyBankPaysItsBalanceAtTheTapFromHalfFull)
{
    const struct
    {
        // The piggy bank holds `drawn` when the shop opens and `atTap` when the button is pressed.
        // With 600 and 750 the payment is 750, and with 100 and 1000 a bank that opened too empty
        // to be sold pays in full. At 499 nothing is paid and the 499 stay.
        double drawn, atTap, paid;
    } cases[] = {{499, 499, 0}, {500, 500, 500}, {600, 750, 750}, {100, 1000, 1000}};
    for (const auto& [drawn, atTap, paid] : cases)
    {
        Give(CurrencyType::Diamond, 0);
        Give(CurrencyType::Piggy, drawn);
        Open(ShopStatus::PiggyBank);
        Give(CurrencyType::Piggy, atTap);
        DoubleTap("UIPiggyBank/objBuy");
        EXPECT_EQ(Balance(), paid);
        EXPECT_EQ(Balance(CurrencyType::Piggy), atTap - paid);
    }
    // Three of the four cases pay. The second tap of each pair finds an emptied bank and must not
    // be counted as a sale.
    EXPECT_EQ(DataManager::Save->Shop()->Packages.At(PackageType::PiggyBank)->Count, 3);
}

TEST_F(ShopTest, BoostsNeedTheirDiamonds)
{
    // 14 diamonds buy neither boost, so the balance and the neutral profit of 1 stay as they are.
    Give(CurrencyType::Diamond, 14);
    const double coins = Balance(CurrencyType::Coin);
    Open(ShopStatus::Boost);
    game.Tap("UIBoostItemProfit/uIButtonCurrency");
    game.Tap("UIBoostItemCurrency/uIButtonCurrency");
    EXPECT_EQ(Balance(), 14);
    EXPECT_EQ(Profit(), 1);

    // The boost costs 30, so 31 covers the first tap and leaves 1, which is too little for the
    // second.
    Give(CurrencyType::Diamond, 31);
    DoubleTap("UIBoostItemCurrency/uIButtonCurrency");
    EXPECT_EQ(Balance(), 1);
    EXPECT_EQ(Balance(CurrencyType::Coin), coins + 200);
}

TEST_F(ShopTest, OnASideMapTheInstantBoostPaysTheMapsCurrency)
{
    game.StartAt("Moon");
    game.Wait(1);
    Give(CurrencyType::Diamond, 30);
    const double coins = Balance(CurrencyType::Coin);
    const double moons = Balance(CurrencyType::Universe);
    // The value is worked out before the purchase, from the income at that moment: a fixed base
    // plus the income times the boost's factor.
    const double worth = DataManager::Live->GameConfig.BaseBoostCurcency +
                         DictionaryMachine::S()->AllCurrency() * DataManager::Base->Boost.List[0].Value;
    Open(ShopStatus::Boost);
    game.Tap("UIBoostItemCurrency/uIButtonCurrency");
    // The map's guests may pay meanwhile.
    EXPECT_GE(Balance(CurrencyType::Universe), moons + worth);
    // The upper bound leaves room for what guests pay, but not for a boost that is paid out twice.
    EXPECT_LT(Balance(CurrencyType::Universe), moons + 2 * worth);
    EXPECT_EQ(Balance(CurrencyType::Coin), coins);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(ShopTest, ProfitBoostsMultiplyAndRunOutAcrossARelaunch)
{
    Give(CurrencyType::Diamond, 100);
    Open(ShopStatus::Boost);
    DoubleTap("UIBoostItemProfit#0/uIButtonCurrency");
    DoubleTap("UIBoostItemProfit#1/uIButtonCurrency");
    // The two boosts multiply. One of them gives 2, as the check after the relaunch shows, so the
    // other gives 5.
    EXPECT_EQ(Profit(), 10);

    // 0.15 hours are 540 seconds: the factor of 5 has run out and the factor of 2 still holds. The
    // later wait of 60 seconds goes past its end as well, and the button then returns.
    ComeBack(0.15);
    EXPECT_EQ(Balance(), 50);
    EXPECT_EQ(Profit(), 2);
    Open(ShopStatus::Boost);
    EXPECT_FALSE(Has("UIBoostItemProfit#0/uIButtonCurrency"));
    game.Wait(60);
    EXPECT_EQ(Profit(), 1);
    EXPECT_TRUE(Has("UIBoostItemProfit#0/uIButtonCurrency"));
}

TEST_F(ShopTest, ThePagerGoesRoundAndAnArrowRestartsItsWait)
{
    OpenPager();
    EXPECT_TRUE(Sees("objNotiNext"));
    game.Wait(3);
    EXPECT_FALSE(Sees("UIStarterPack/window"));
    game.Wait(3);
    EXPECT_TRUE(Sees("UIStarterPack/window") && !Sees("objNotiNext"));
    // The page has been up for some time when the arrow is tapped. If the tap did not restart the
    // wait, the pager would turn back to the starter pack within the next 2.5 seconds.
    game.Wait(2);
    game.Tap("Navigation/objNext");
    game.Wait(2.5);
    EXPECT_FALSE(Sees("UIStarterPack/window"));
    game.Tap("Navigation/objPrevious");
    game.Wait(0.5);
    EXPECT_TRUE(Sees("UIStarterPack/window"));
}

TEST_F(ShopTest, EverySaleStickerReadsAsADiscountInThePlayersLanguage)
{
    for (const auto& [language, gap] : {std::pair{"English", ""}, {"German", "\u00a0"}})
    {
        Run(fmt::format("language {}", language));
        const auto expectSale = [&, gap = gap](std::string_view sticker, int sale) {
            const std::vector<Node*> found = Screen::FindAll(sticker);
            ASSERT_FALSE(found.empty()) << sticker;
            EXPECT_EQ(Screen::TextOf(found.at(0)), fmt::format("-{}{}%", sale, gap)) << sticker;
        };
        const auto& packs = DataManager::Base->Package.Dictionary;
        OpenPager();
        expectSale("UIStarterPack/txtSale", packs.At(PackageType::StarterPack).Sale);
        // Gives the pager time to turn from the starter pack to the Lotto offer, whose sticker is
        // read next.
        game.Wait(3);
        ASSERT_TRUE(Sees("UIOfferLotto/window"));
        expectSale("UIOfferLotto/txtSale", packs.At(PackageType::Lotto).Sale);
        game.Back();
        Open();
        expectSale("UIShop/UIStarterPack/txtSale", packs.At(PackageType::StarterPack).Sale);
        expectSale("UIRemoveAllAdsPackage/txtSale", packs.At(PackageType::RemoveAllAds).Sale);
        expectSale("UIBoxItem/txtSale", DataManager::Base->Offer.Dictionary.At(OfferType::SmallBox).Sale);
        game.Back();
    }
}

TEST_F(ShopTest, ThePagerEndsWithItsPage)
{
    const std::function<void()> endings[] = {
        [&] { game.Back(); },
        [&] { game.Tap("UIStarterPack/btnClose"); },
        [&] { PostEvent(EventID::StartTutorial, int{Tut::Miner}); },
        [&] { game.Tap("UIFixItemDiamond"); },
        [&] {
            // Ends the pager by time, from its other page: 73 hours are more than the starter pack
            // lasts. This case has to stand last, because OpenPager expects a starter pack that is
            // still on offer.
            game.Tap("Navigation/objNext");
            game.SkipTime(TimeSpan::FromHours(73));
        },
    };
    for (const auto& end : endings)
    {
        OpenPager();
        end();
        game.Wait(0.2);
        ExpectPagerStaysClosed();
    }
}

// The shop closes itself when a lesson begins, but never under a press that the player has begun on it.
TEST_F(ShopTest, ALessonThatBeginsUnderAPressClosesTheShopOnceTheFingerIsUp)
{
    UIShop* shop = MainGameScene::S()->Show<UIShop>();
    game.Wait(0.6);
    Finger::Down(Finger::Over(shop->content));
    PostEvent(EventID::StartTutorial, int{Tut::Miner});
    // Frames run both before and after the release, which shows that the shop waits for the finger
    // and not merely for the next frame.
    game.Frames();
    EXPECT_TRUE(shop->IsShown());
    Finger::Up();
    game.Frames();
    EXPECT_FALSE(shop->IsShown());
}
