/*
 * Plays the rookie missions over their first two days: claims pay diamonds and points, and enough
 * points open a gift. Days are counted from 0, so the second day is 1. The first test rewrites the
 * mission table to get a reward it can recognise, while the second meets its missions by play.
 */
#include "database/DatabaseManager.h"
#include "events/rookie/RookieProgress.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/store/UIShop.h"
#include "support/GameTest.h"

using RookieTest = GameTest;

TEST_F(RookieTest, AClaimPaysTheMissionThatWasTappedAndItsPointsOpenAGift)
{
    game.StartAt("Zone0_2");
    // Unlike every other mission of the day, one of which takes over its row after the claim.
    RookieMissionEntity& checkIn = DataManager::Base->RookieMission.Dictionary[RookieMissionType::Checkin];
    // Written through a reference, so the table itself changes. The points equal the first gift's
    // threshold, which makes this single claim enough to open it.
    checkIn.Diamond[0] = 77;
    checkIn.Point[0] = DataManager::Base->RookieReward.List[0].Point;
    UserSave* user = DataManager::Save->User();
    user->SetCurrency(CurrencyType::Diamond, 0);
    const RookieSave* save = DataManager::Save->Rookie();

    game.Tap("btnRookie");
    game.Wait(0.6);
    // Tapped before the claim, the gift must stay shut.
    game.Tap("UIRewardRookie");
    EXPECT_FALSE(save->IsRewarded(0));

    game.Tap("UIItemRookie/objClaim");
    game.Wait(4);
    EXPECT_TRUE(save->IsReceived(RookieMissionType::Checkin, 0));
    EXPECT_EQ(user->Currency.Get(CurrencyType::Diamond), 77);

    game.Back();
    game.Wait(0.6);
    game.Tap("btnRookie");
    game.Wait(0.6);
    game.Tap("UIRewardRookie");
    game.Wait(1);
    EXPECT_TRUE(save->IsRewarded(0));
    EXPECT_TRUE(Screen::FindVisible("UILootOpen"));
}

TEST_F(RookieTest, AdsChestsAndGearMeetTheirMissionsByPlayAndEachIsClaimedOnItsDay)
{
    game.StartAt("Zone0_3");
    game.SetState("User.Currency.Diamond", 1000);
    const auto claimAll = [&] {
        Run("tap btnRookie\nwait 0.6");
        // Another claimable mission can take over a claimed row, so this taps until no claim
        // button is left.
        while (Screen::FindVisible("UIItemRookie/objClaim"))
            Run("tap UIItemRookie/objClaim\nwait 1");
        Run("back\nwait 4");
    };

    Run("tap bottom/Shop\nwait 1\ntap UIChestAds/objAds\nwait 4");
    SeeChestsThrough();
    game.Wait(0.5);
    MainGameScene::S()->View<UIShop>()->SetStatus(ShopStatus::Chest);
    // The golden chest is opened on the first day, but its mission belongs to the second and is
    // claimed there.
    Run("wait 0.5\ntap UIChestCurrencyGolden/uIButtonCurrency");
    SeeChestsThrough();
    Run("wait 0.5\nback\nwait 0.5\ntap btnCollection\nwait 0.5\ntap UIEquipment/objNoti\nwait 0.5\n"
        "tap objBtnLevelUp\nwait 0.5\nback\nback\nwait 0.5");

    claimAll();
    for (const RookieMissionType type :
         {RookieMissionType::Checkin, RookieMissionType::Ads, RookieMissionType::UpgradeEquipment})
        EXPECT_TRUE(DataManager::Save->Rookie()->IsReceived(type, 0)) << EnumName(type);

    Run("relaunch 24\nenter\nwait 2");
    // Other screens may lie over the button after the relaunch, so going back is repeated until it
    // can be tapped.
    while (Screen::FindVisible("UIChest") || Screen::FindVisible("UIUnlockChest") ||
           !Screen::TapPoint(Screen::FindAll("btnRookie").at(0)))
        Run("back\nwait 0.5");
    claimAll();
    for (const RookieMissionType type :
         {RookieMissionType::OpenGoldenChest, RookieMissionType::Diamond, RookieMissionType::HaveRareEquipment})
        EXPECT_TRUE(DataManager::Save->Rookie()->IsReceived(type, 1)) << EnumName(type);
    EXPECT_FALSE(RookieProgress::IsClaimable(1));
}
