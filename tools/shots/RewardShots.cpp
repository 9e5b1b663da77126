/*
 * Pictures rewards on their way to the player: flying tokens, loot and offline windows, the
 * visitors of each event, and the boosters. Huge amounts are used beside ordinary ones to test
 * that the labels hold them.
 */
#include "core/config/Constant.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/ObjectPool.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/offline/UIOfflineReward.h"
#include "progression/rewards/UILoot.h"
#include "progression/vip/VipManager.h"
#include "script/Screen.h"
#include "shots/Shots.h"

SHOTS(Rewards)
{
    game.StartAt("Zone0_2");
    Vorn::Loot::UILoot* loot = MainGameScene::S()->Loot;
    loot->Loot({CurrencyData(CurrencyType::Coin, 12400), CurrencyData(CurrencyType::Diamond, 120)});
    game.Snap("Tokens", 1.4);
    // Each counter lights up as a token lands on it.
    const Graphic* counter = Screen::FindVisible("UIFixItemCoin/imgBg")->Get<Graphic>();
    // Waits for the flash itself, and the picture after it waits 0, so that the light has no time
    // to fade.
    game.WaitUntil([&] { return counter->flash.a > 0; }, "a token to land", 3);
    game.Snap("TokensLanding", 0);

    loot->Loot({CurrencyData(CurrencyType::Coin, Constant::Max), CurrencyData(CurrencyType::Diamond, Constant::Max)});
    game.Wait(2);
    // Mixes the kinds of reward in one window, with equipment given both by id and as a random
    // piece of a set rarity.
    loot->Show({CurrencyData(CurrencyType::Coin, Constant::Max), ChestData(ChestType::Wooden, 1),
                ChestData(ChestType::Silver, 2), ChestData(ChestType::Golden, 3), KeyData(KeyType::Season, 10),
                EquipmentData(3, 12), SpecialRwData(2, 1), EquipmentData(EquipmentData::RandomId, 5, Rarity::Rare)});
    game.Snap("UILoot");
    game.Tap("Loot/btnContinue");

    const TimeSpan cap = TimeSpan::FromHours(3);
    // 7000 seconds are 1 hour, 56 minutes and 40 seconds, which is under the cap of 3 hours; the
    // second window below has the time equal to the cap.
    MainGameScene::S()->Show<UIOfflineReward>(OfflineEarnings{48200, TimeSpan::FromSeconds(7000), cap});
    game.Snap("UIOfflineReward");
    game.StartAt("Zone0_2");
    MainGameScene::S()->Show<UIOfflineReward>(OfflineEarnings{Constant::Max, cap, cap});
    game.Snap("UIOfflineReward-huge");
}

SHOTS(Visitors)
{
    for (const auto& [event, kind] : Constant::Event2Vip)
    {
        game.StartEvent(EnumName(event));
        DataManager::Save->DailySave()->Recive();
        game.StartAt("Zone0_2");
        // Left to themselves, they would come minutes apart.
        for (const TypeVip type : {TypeVip::Zephyrix, TypeVip::Miner, kind})
        {
            // The enum's value serves as an index, so the spawn points must stand in the scene in
            // the order of TypeVip.
            const auto* spot = Screen::FindAll("SpawnVipData").at(static_cast<size_t>(type))->Get<SpawnVipData>();
            ObjectPool::Spawn(spot->Prefab, spot->GetNode())->Set();
        }
        game.Snap(fmt::format("Visitors-{}", event), 5);
        for (const TypeVip type : {TypeVip::Zephyrix, TypeVip::Miner, kind})
        {
            // The enum's name doubles as the name of the visitor's node, so the two must stay the
            // same.
            game.Tap(EnumName(type));
            game.Snap(fmt::format("UIRewards-{}", type));
            game.Back();
        }
    }
}

SHOTS(Boosters)
{
    game.StartAt("Zone0_1");
    game.Tap("UIBoost/content");
    game.Snap("UIBoost", 5);

    // Both settings go in before the level starts, because nothing is tapped afterwards: the
    // window has to come up on arrival.
    DataManager::Save->RemoteConfig()->Configs[RemoteConfigKey::Multiplier] = "1";
    DataManager::Save->General()->SetReward(false);
    game.StartAt("Zone0_1");
    game.Snap("UISpeedUp");
}
