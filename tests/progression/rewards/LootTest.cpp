/*
 * Follows a reward from the moment it is granted until its tokens have landed. The balance is
 * raised and written at once, while the shown amount lags behind and catches up as tokens arrive.
 * HalfLand stops in the middle of that gap, and the tests then interrupt the flight by coming
 * back, spending, changing level or restoring a cloud copy. Afterwards the balance must hold the
 * reward once, or not at all where the level or the whole save was replaced.
 */
#include "core/app/GameManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "progression/level/MainGameManager.h"
#include "progression/rewards/UIFixMain.h"
#include "progression/rewards/UILoot.h"
#include "progression/RewardTest.h"

namespace
{
class LootTest : public RewardTest
{
protected:
    static double Shown(CurrencyType type) { return DataManager::Save->User()->Shown(type); }
    /// What a game that crashed now would find.
    static double OnFile(CurrencyType type)
    {
        // Parses the stored text instead of asking the save in memory, so a balance that was
        // raised but not yet written would be noticed.
        return Json::Parse(SaveStore::S()->ReadText("User"))["Currency"][EnumName(type)].AsDouble();
    }

    /// Returns while some tokens have landed and others have not.
    void HalfLand(CurrencyType type, double amount)
    {
        // The amount must be large enough for several tokens, or the first landing would already
        // show all of it. A failed ASSERT leaves this helper alone, and the calling test runs on.
        const double before = Shown(type);
        MainGameScene::S()->Loot->Loot(CurrencyData(type, amount));
        game.WaitUntil([&] { return Shown(type) > before; }, "the first token");
        ASSERT_LT(Shown(type), before + amount);
    }
};
} // namespace

TEST_F(LootTest, TheAmountIsPaidAndWrittenAtOnceAndCountsUpAsTokensLand)
{
    struct Case
    {
        CurrencyType type;
        double amount;
        size_t tokens;
    };
    // There is one token for each unit, rounded up, and at most ten: 2.5 gives 3, 7 gives 7 and a
    // million gives 10. Zero and negative amounts send none and change no balance.
    for (const auto& [type, amount, tokens] : {Case{CurrencyType::Coin, 1e6, 10},
                                               {CurrencyType::Diamond, 2.5, 3},
                                               {CurrencyType::Ticket, 7, 7},
                                               {CurrencyType::Coin, 0, 0},
                                               {CurrencyType::Diamond, -5, 0}})
    {
        SCOPED_TRACE(amount);
        const double before = Balance(type);
        const double paid = std::max(amount, 0.0);
        // Completion must be reported exactly once, also when no token flies and there is no
        // landing to wait for.
        size_t completions = 0;
        UIFixMain* bar = MainGameScene::S()->Fix;
        bar->Loot({type, amount}, nullptr, nullptr, {bar, [&] { ++completions; }});
        EXPECT_EQ(Screen::FindAll("Fix/UIDummy").size(), tokens);
        EXPECT_DOUBLE_EQ(Balance(type), before + paid);
        EXPECT_DOUBLE_EQ(OnFile(type), before + paid);
        EXPECT_EQ(Shown(type), tokens ? before : before + paid);
        game.Wait(2.5);
        EXPECT_DOUBLE_EQ(Shown(type), before + paid);
        EXPECT_EQ(completions, 1);
    }
    Run("expect text coins/txtAmount \"1.0M\"");

    size_t completions = 0;
    UIFixMain* bar = MainGameScene::S()->Fix;
    // An amount of 0 and a missing node both leave nothing to fly. No time passes before the count
    // is checked, so both calls must report completion before they return.
    bar->Loot(0, "Diamond", nullptr, bar->GetNode(), {bar, [&] { ++completions; }});
    bar->Loot(3, "Diamond", nullptr, nullptr, {bar, [&] { ++completions; }});
    EXPECT_EQ(completions, 2);
}

TEST_F(LootTest, AnOverflowingRewardFillsTheBalance)
{
    // Four times the maximum must end at the maximum itself, neither beyond it nor refused.
    MainGameScene::S()->Loot->Loot(CurrencyData(CurrencyType::Coin, Constant::Max * 4));
    game.Wait(2.5);
    EXPECT_DOUBLE_EQ(Coins(), Constant::Max);
}

TEST_F(LootTest, UnlandedTokensArePaidOnceWhateverCutsTheirFlight)
{
    // Each interruption comes while part of the 50 is in the air. It must bring the shown amount
    // level with the balance at once, and the wait and second return afterwards prove that late
    // tokens pay nothing more.
    const std::vector<std::function<void()>> interruptions{
        [&] { ComeBackAfter(0); }, [&] { GameManager::S()->Active(); }, [&] { DataManager::Save->User()->Clear(); }};
    for (const auto& interrupt : interruptions)
    {
        const double before = Diamonds();
        HalfLand(CurrencyType::Diamond, 50);
        interrupt();
        EXPECT_EQ(Diamonds(), before + 50);
        EXPECT_EQ(Shown(CurrencyType::Diamond), Diamonds());
        game.Wait(3);
        ComeBackAfter(0);
        EXPECT_EQ(Diamonds(), before + 50);
    }

    // Spending what is still in the air shows the whole balance at once, and nothing more when the tokens land.
    HalfLand(CurrencyType::Diamond, 50);
    DataManager::Save->User()->DecreaseCurrency(CurrencyType::Diamond, 20);
    const double left = Diamonds();
    EXPECT_EQ(Shown(CurrencyType::Diamond), left);
    game.Wait(3);
    EXPECT_EQ(Shown(CurrencyType::Diamond), left);
}

TEST_F(LootTest, CoinsInTheAirDoNotReachTheNextLevel)
{
    game.StartAt("Zone0_2");
    // Measured on an untouched visit to the next level, as the amount that must be found there
    // after the move.
    const double startingMoney = Coins();
    game.StartAt("Zone0_1");
    HalfLand(CurrencyType::Coin, 1e6);
    MainGameManager::S()->NextLevel();
    // The extra wait gives tokens that survived the change of scene time to land and spoil the
    // balance.
    Run("await scene Zone0_2\nwait 3");
    EXPECT_EQ(Coins(), startingMoney);
}

TEST_F(LootTest, ACloudRestoreDropsUnlandedTokens)
{
    const double before = Diamonds();
    // The copy must be taken before the loot, so that it holds the balance without the 50. Tokens
    // landing after the restore would add to a balance that never had them.
    const UserDataCloud copy = DatasaveManager::GetNewUserDataCloud();
    HalfLand(CurrencyType::Diamond, 50);
    AppManager::Cloud->OnGetUserDataCloud.Raise(&copy);
    game.Wait(3);
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(LootTest, AListIsMergedGrantedAndAnnouncedByKind)
{
    std::vector<LootType> heard;
    Channels::S()->evtLootReward.AddListener({MainGameScene::S().Get(), [&](LootType kind) { heard.push_back(kind); }});
    // The two key entries sit apart in the list and still make 1 + 2 = 3 keys with one
    // announcement. The kinds are heard once each, in the order in which they first appear.
    MainGameScene::S()->Loot->Loot({KeyData(KeyType::Golden, 1),
                                    EquipmentData(EquipmentData::RandomId, 3, Rarity::Rare),
                                    KeyData(KeyType::Golden, 2), EquipmentData(12, 2)},
                                   false, false);

    DatasaveManager* save = DataManager::Save;
    EXPECT_EQ(save->User()->Keys[KeyType::Golden], 3);
    EXPECT_EQ(save->Collection()->Rewards[Rarity::Rare], 2);
    EXPECT_TRUE(save->Collection()->Equipment[12]->IsOwned());
    EXPECT_EQ(std::ranges::count_if(save->Collection()->Equipment.Values(), &EquipmentSave::IsOwned), 2);
    EXPECT_EQ(heard, (std::vector{LootType::Key, LootType::Equipment}));
}
