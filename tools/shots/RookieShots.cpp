#include "playerdata/DatasaveManager.h"
#include "shots/Shots.h"

SHOTS(Rookie)
{
    game.StartAt("Zone0_2");
    RookieSave* save = DataManager::Save->Rookie();
    save->Tracking(RookieMissionType::Customer, 60);
    save->Tracking(RookieMissionType::Ads, 1);
    save->Point = 110;
    save->Reward(0);
    game.Tap("btnRookie");
    game.Wait(0.6);
    game.Tap("UIItemRookie/objClaim");
    game.Snap("UIRookie", 4);
    // A day that has not come yet says when it opens.
    game.Tap("UIRookie/tabs#3");
    game.Snap("UIToast-rookie", 0.4);
}
