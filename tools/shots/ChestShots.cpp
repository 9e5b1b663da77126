/*
 * Follows a golden chest from the shop's list through its opening to the collection, then shows a
 * separate loot window. A Bot does the tapping while the chest is open, because the number of
 * steps is not fixed; the loops watch the screen to know when to stop.
 */
#include "bot/Bot.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "script/Screen.h"
#include "shop/chests/UIChest.h"
#include "shop/store/UIShop.h"
#include "shots/Shots.h"

SHOTS(Chests)
{
    game.StartAt("Zone0_3");
    game.SetState("User.Currency.Diamond", 500);
    DataManager::Save->User()->IncreaseKey(KeyType::Silver, 2);
    MainGameScene::S()->Show<UIShop>()->SetStatus(ShopStatus::Chest);
    game.Snap("UIChests");
    game.Tap("UIChestCurrencyGolden/btnInfo");
    game.Snap("UIInforChest");
    game.Back();
    MainGameScene::S()->Hide<UIShop>();

    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Golden, 1));
    game.Snap("UIUnlockChest");
    game.Tap("objButtonUnlock");
    Bot bot(game);
    while (Screen::FindAll("miniPos/UIChestReward").size() < 12)
        bot.Step();
    // No wait here, so the picture shows the very state that ended the loop, with at least twelve
    // rewards out.
    game.Snap("UIChest", 0);
    while (!Screen::FindVisible("UIChest/objContinue"))
        bot.Step();
    game.Snap("UIChest-empty", 1);
    while (Screen::FindVisible("UIChest"))
        bot.Step();

    game.Tap("btnCollection");
    game.Snap("UICollection");
    game.Tap("UIEquipment");
    game.Snap("UIInforEquipment");
    // One step back for the equipment's details, one for the collection beneath.
    game.Back();
    game.Back();

    MainGameScene::S()->Show<UILootOpen>(
        LootList{KeyData(KeyType::Golden, 2), CurrencyData(CurrencyType::Diamond, 50)});
    game.Wait(1);
    game.Tap("UILootOpen/objOpen");
    game.Snap("UILootOpen", 1);
}
