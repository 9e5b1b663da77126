#include "shots/Shots.h"

#include "core/settings/UIPause.h"
#include "core/settings/UIRate.h"
#include "progression/host/MainGameScene.h"

SHOTS(Settings)
{
    game.StartAt("Zone0_1");
    // As the cloud server hands it out; without it the line and the toast have no id to show.
    game.SetState("User.uId", "48213977");
    MainGameScene::S()->Show<UISetting>();
    game.Snap("UISetting");
    game.Tap("btnCopy");
    game.Snap("UISetting-copied", 0.8);
    game.Tap("btnLanguage");
    game.Snap("UILanguage");
    game.Back();
    game.Back();

    MainGameScene::S()->Show<UIRate>();
    game.Snap("UIRate");
    game.Back();

    MainGameScene::S()->Show<UIPause>();
    game.Tap("btnSoundOn");
    game.Snap("UIPause");
}
