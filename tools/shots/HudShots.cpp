/*
 * Pictures the HUD and the windows opened from it, and the upgrade list when a single entry is
 * left. Both series prepare the save, relaunch and enter the game again, so that the level is
 * built from the prepared records; the starter pack that then comes up is closed first.
 */
#include "shots/Shots.h"

#include "core/events/EventBus.h"

#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/renovation/UIWelcomeMap.h"
#include "restaurant/registries/DictionaryStat.h"
#include "script/Staging.h"

SHOTS(Hud)
{
    game.StartAt("Zone0_2");
    DataManager::Save->Rookie()->Open();
    // Level 0 unlocks the stations without raising them, which leaves upgrades to show.
    Staging::OpenStations(0);
    game.Relaunch();
    game.EnterGame();
    game.Wait(1);
    game.Tap("UIStarterPack/btnClose");
    DataManager::Save->User()->SetCurrency(CurrencyType::Coin, 1200);
    game.Snap("Hud", 11);
    PostEvent(EventID::AddStat, StatData{Stat::FoodProfit, 1.05f});
    game.Snap("Hud-profit", 0.2);

    game.Tap("btnUpgrades");
    game.Wait(0.5);
    game.Tap("UIUpgrades/imgBuy");
    game.Snap("UIUpgrades", 2);
    game.Back();

    game.Tap("btnRenovate");
    game.Snap("UIRenovate");
    game.Tap("btnMap");
    game.Snap("UIMap");
    game.Back();
    game.Back();

    MainGameScene::S()->Show<UIWelcomeMap>();
    game.Snap("UIWelcomeMap");
    game.Back();

    DataManager::Save->User()->Level = 6;
    game.Tap("btnRenovate");
    game.Snap("UIRenovate-zone");
}

SHOTS(UpgradesShort)
{
    game.StartAt("Zone0_2");
    Staging::OpenStations(0);
    UpgradesSave& upgrades = *DataManager::Save->Upgrade();
    // Stops one short of the end: of 10 upgrades, 0 to 8 are bought and 9 stays in the list.
    for (int index = 0; index + 1 < std::ssize(upgrades.Bought); ++index)
        upgrades.Buy(index);
    // Buy was called on the record alone, so it is saved here for the relaunch to load and apply.
    upgrades.Save();
    game.Relaunch();
    game.EnterGame();
    game.Wait(1);
    game.Tap("UIStarterPack/btnClose");
    game.Tap("btnUpgrades");
    game.Snap("UIUpgrades-short", 2);
}
