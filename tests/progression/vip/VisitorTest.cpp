/*
 * Plays the visits of guests who bring an offer, and checks when they come, how long they stay,
 * what their popup pays and how their first visit serves as a lesson. The constructor gives all of
 * them short, known times before the level is started, so the waits in the tests can be reckoned
 * from those two numbers. A test then taps the visitor, takes the offer and waits out the ad and
 * the flight of the tokens before it reads the balance.
 */
#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/settings/UISetting.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "progression/RewardTest.h"

namespace
{
class VisitorTest : public RewardTest
{
protected:
    static constexpr int wait = 2;
    static constexpr int stay = 10;

    VisitorTest()
    {
        for (const TypeVip kind : EnumValues<TypeVip>())
        {
            VipEntity& row = DataManager::Base->Vip.Dictionary[kind];
            // The miner gets no delay because he is called by an opened dish, as in OpenDish, and
            // the wait of one second there is enough to see him.
            row.Spawn = kind == TypeVip::Miner ? 0 : wait;
            row.Destroy = stay;
        }
        game.StartEvent("Moon");
        game.StartAt("Zone0_2");
    }

    void OpenDish()
    {
        Channels::S()->evtOpenDish.Raise(0);
        game.Wait(1);
    }

    static bool IsHere(std::string_view kind) { return !Screen::FindAll(kind).empty(); }
};
} // namespace

TEST_F(VisitorTest, ThePatronPaysForAnAdAndNothingWhenSentAway)
{
    const double before = Coins();
    // Closing the popup sends away both the visitor and her button, unpaid. The last wait is
    // longer than the delay of 2, so the next visit has begun when the offer is taken.
    Run("wait 3\ntap Zephyrix\nwait 0.5\nback\nexpect hidden Zephyrix\nexpect hidden UIButtonVip\nwait 3");
    EXPECT_EQ(Coins(), before);
    Run("tap UIButtonVip\nwait 0.5\ntap objTake");
    game.Wait(adAndFlight);
    EXPECT_EQ(Coins(), before + DataManager::Live->GameConfig.BaseZephyrix);
}

TEST_F(VisitorTest, APopupThatOutlivesItsVisitorPaysAndSparesTheNext)
{
    const double before = Coins();
    Run("wait 3\ntap Zephyrix");
    // She comes at about 2 seconds and is tapped at 3. After 12 more, at 15, her stay has ended at
    // 12 and the next visitor has arrived at 14, with the old popup still open.
    game.Wait(stay + wait);
    ASSERT_TRUE(IsHere("Zephyrix"));
    game.Tap("objTake");
    game.Wait(adAndFlight);
    EXPECT_GT(Coins(), before);
    EXPECT_TRUE(IsHere("Zephyrix"));
}

TEST_F(VisitorTest, TheMinerOffersMoreAndStaysLongerForEachStation)
{
    const double before = Diamonds();
    game.Wait(3);
    OpenDish();
    Run("expect text Miner/txtPrice 5\nwait 7");
    // The second dish opens 8 seconds into a stay of 10, and the price is read 8 seconds later. He
    // is still there at 16 only because the dish lengthened his stay, and it raised his price from
    // 5 to 10.
    OpenDish();
    Run("wait 7\nexpect text Miner/txtPrice 10\nexpect text UIButtonVip#0/txtPrice 10\ntap Miner\nwait 0.5\ntap "
        "objTake");
    game.Wait(adAndFlight);
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_FALSE(IsHere("Miner"));
}

TEST_F(VisitorTest, TheFirstVisitsAreTutorialsAndFree)
{
    for (const auto& [tut, kind] : {std::pair{Tut::Zephyrix, "Zephyrix"}, {Tut::Miner, "Miner"}})
    {
        Unlearn(tut);
        if (tut == Tut::Miner)
            OpenDish();
        else
            game.Wait(3);
        // One visitor pays in coins and the other in diamonds, so the sum serves both rounds.
        const double before = Coins() + Diamonds();
        ASSERT_EQ(Tutorial::Current(), tut);
        Run(fmt::format("tap {}\nwait 0.5\nexpect hidden objAds\ntap objTake", kind));
        EXPECT_TRUE(Tutorial::IsComplete(tut));
        EXPECT_FALSE(MainGameScene::S()->LockTutorial);
        game.Wait(2);
        EXPECT_GT(Coins() + Diamonds(), before);
    }
}

TEST_F(VisitorTest, AVisitorsLessonWaitsForTheOpenPopupRatherThanClosingIt)
{
    Unlearn(Tut::Zephyrix);
    const UIView* settings = MainGameScene::S()->Show<UISetting>();
    // The visitor arrives while the settings are open. Her lesson must leave them alone and start
    // within two frames after they are closed.
    game.Wait(3);
    ASSERT_TRUE(IsHere("Zephyrix"));
    EXPECT_NE(Tutorial::Current(), Tut::Zephyrix);
    EXPECT_TRUE(settings->IsShown());
    game.Back();
    game.Frames(2);
    EXPECT_EQ(Tutorial::Current(), Tut::Zephyrix);
    EXPECT_TRUE(Screen::FindVisible("Zephyrix/skeleton"));
    Run("tap Zephyrix\nwait 0.5\ntap objTake");
    EXPECT_TRUE(Tutorial::IsComplete(Tut::Zephyrix));
}

TEST_F(VisitorTest, AnEventsVisitorComesOnlyDuringItsEvent)
{
    for (const auto& [event, kind] : {std::pair{"Noel", "Santa"}, {"Lotto", "LottoVip"}, {"Moon", ""}})
    {
        game.StartEvent(event);
        DataManager::Save->DailySave()->Recive();
        game.StartAt("Zone0_2");
        game.Wait(3);
        // Looks for the other events' visitors too, so a guest left over from the round before
        // would be noticed.
        for (const std::string_view visitor : {"Santa", "LottoVip", "Jewelry"})
            EXPECT_EQ(IsHere(visitor), visitor == kind) << event << " " << visitor;
    }
}

TEST_F(VisitorTest, InVariantBThePatronOpensHerPopupAndWaitsForIt)
{
    DataManager::Save->RemoteConfig()->Configs[RemoteConfigKey::Zephyrix] = "b";
    game.StartAt("Zone0_2");
    // The first "back" closes the popup she opened herself and leaves her standing. Once tapped,
    // she outlasts her stay of 10 through the wait of 15, because the popup is open, and closing
    // it then sends her away.
    Run("wait 3\nback\nexpect visible Zephyrix\ntap Zephyrix\nwait 15\nexpect visible Zephyrix\nback\nexpect hidden "
        "Zephyrix");
}

TEST_F(VisitorTest, OnASideMapThePatronPaysInItsMoney)
{
    game.StartAt("Moon");
    const double coins = Coins();
    const double before = Balance(CurrencyType::Universe);
    Run("wait 3\ntap Zephyrix\nwait 0.5\ntap objTake");
    game.Wait(adAndFlight);
    // The amount is the same as on the normal map, paid in the side map's currency, and the coins
    // must not move.
    EXPECT_EQ(Balance(CurrencyType::Universe), before + DataManager::Live->GameConfig.BaseZephyrix);
    EXPECT_EQ(Coins(), coins);
}
