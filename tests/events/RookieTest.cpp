#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "support/GameTest.h"

using RookieTest = GameTest;

TEST_F(RookieTest, AClaimPaysTheMissionThatWasTappedAndItsPointsOpenAGift)
{
    game.StartAt("Zone0_2");
    // Unlike every other mission of the day, one of which takes over its row after the claim.
    RookieMissionEntity& checkIn = DataManager::Base->RookieMission.Dictionary[RookieMissionType::Checkin];
    checkIn.Diamond[0] = 77;
    checkIn.Point[0] = DataManager::Base->RookieReward.List[0].Point;
    UserSave* user = DataManager::Save->User();
    user->SetCurrency(CurrencyType::Diamond, 0);
    const RookieSave* save = DataManager::Save->Rookie();

    game.Tap("btnRookie");
    game.Wait(0.6);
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
