/*
 * Tests the invited helper from the offers to the departure, mostly by tapping through the
 * invitation as a player would. The fixture starts in Zone0_4, Invite picks an offer, and Guest
 * then ties the saved helper to the worker on the floor. ExpectLeavingOnTime follows the stay to
 * its end by the time kept in the save, so it works after a relaunch too.
 */
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"
#include "specials/cards/UIIntroduceSpecial.h"
#include "specials/helper/UIHelper.h"
#include "support/GameTest.h"

#include <set>

namespace
{
class HelperInvitationTest : public GameTest
{
protected:
    HelperInvitationTest() { game.StartAt("Zone0_4"); }

    static HelperSave* Record() { return DataManager::Save->Helper(); }
    // Null both when no helper is recorded and when the recorded one has no worker on the floor.
    static Worker* Guest()
    {
        return Record()->Helper ? DictionaryWorker::S()->IsExistSpecial(Record()->Helper->Special) : nullptr;
    }
    static double SecondsLeft() { return Clock::Until(Record()->LastTimeExistSpecial).TotalSeconds(); }

    void Invite()
    {
        // Takes the second offer, which is why TheHelperWorksAndLeavesOnTime compares the guest
        // with Data()[1].
        Run(R"(await visible btnHelper
               wait 0.5
               tap btnHelper
               wait 0.5
               tap objBtnIn4#1
               wait 0.5
               tap objInvite)");
    }

    void ExpectLeavingOnTime()
    {
        // Checks the helper a second before the end, then allows 20 seconds for the leaving, which
        // need not fall on the exact second.
        game.Wait(SecondsLeft() - 1);
        EXPECT_TRUE(Guest());
        EXPECT_FALSE(Screen::FindVisible("btnHelper"));
        game.WaitUntil([] { return !Guest(); }, "the helper's leaving", 20);
        Run("await visible btnHelper");
    }
};

TEST_F(HelperInvitationTest, OffersAreDistinctAndTheBestComesFirst)
{
    const auto rank = [](const HelperData& offer) { return std::pair(Specials::RarityOf(offer.Special), offer.Star); };
    for (int round = 0; round < 50; ++round)
    {
        const std::vector<HelperData>& offers = MainGameScene::S()->Show<UIHelper>()->Data();
        EXPECT_EQ((std::set{offers[0].Name, offers[1].Name, offers[2].Name}).size(), 3u);
        EXPECT_EQ((std::set{offers[0].Special, offers[1].Special, offers[2].Special}).size(), 3u);
        // Rarity decides first and stars break ties, both in falling order.
        EXPECT_TRUE(std::ranges::is_sorted(offers, std::greater(), rank));
    }
}

TEST_F(HelperInvitationTest, AnEmptyFloorWithoutChefsGetsAnAllRounder)
{
    game.StartAt("Zone0_3");
    for (Worker* worker : DictionaryWorker::S()->All())
        worker->ForceDestroy();
    ASSERT_EQ(DictionaryWorker::S()->Count(), 0);
    EXPECT_EQ(MainGameManager::S()->Human->Helper()->Data()->Type, HumanType::Staff);
}

TEST_F(HelperInvitationTest, TheHelperWorksAndLeavesOnTime)
{
    // Unlocks a machine so that there is work to do; without it the helper could stay in Wait.
    Run("set User.Currency.Coin 1e9\ntap Machines/unlock\nwait 0.5\ntap UIUnlock/imgButton");
    const int free = Record()->Free;
    Invite();
    ASSERT_TRUE(Guest());
    EXPECT_EQ(Record()->Free, free - 1);
    EXPECT_EQ(Guest()->Special()->Star, MainGameScene::S()->View<UIHelper>()->Data()[1].Star);
    game.WaitUntil([] { return Guest()->WorkerData()->Status != WorkerStatus::Wait; }, "the helper's first job");
    ExpectLeavingOnTime();
}

TEST_F(HelperInvitationTest, TheStayGoesOnAcrossARelaunch)
{
    Invite();
    // A sixtieth of an hour is one minute, which the stay outlasts. The full hour further down
    // does not leave any of it.
    game.Relaunch(1.0 / 60);
    game.EnterGame();
    game.Wait(1);
    game.Tap("UIStarterPack/btnClose");
    ASSERT_TRUE(Guest());
    ExpectLeavingOnTime();

    Invite();
    game.Relaunch(1);
    game.EnterGame();
    game.Wait(1);
    EXPECT_FALSE(Guest());
}

TEST_F(HelperInvitationTest, WithoutFreeInvitationsAVideoPaysUnlessTheOfferWasClosed)
{
    Record()->Free = 0;
    Invite();
    EXPECT_FALSE(Guest());
    // Closing the introduction before the video has ended gives up the helper, even after the
    // video's time has passed. The second attempt leaves it open, and Free stays at 0 instead of
    // falling below it.
    MainGameScene::S()->Hide<UIIntroduceSpecial>();
    game.Wait(5);
    EXPECT_FALSE(Guest());

    game.Back();
    Invite();
    game.Wait(5);
    EXPECT_TRUE(Guest());
    EXPECT_EQ(Record()->Free, 0);
}
} // namespace
