#include "core/loot/Payloads.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "progression/host/MainGameScene.h"
#include "script/Screen.h"
#include "shots/Shots.h"

SHOTS(Overlays)
{
    game.StartAt("Zone0_1");
    game.Wait(1);
    UIToast::ShowNotEnough(CurrencyType::Diamond);
    game.Wait(0.6);
    MainGameScene::S()->Toast->ShowCurrency({CurrencyType::Coin, 12400});
    game.Snap("UIToast", 0.2);

    game.Wait(1.5);
    game.Back();
    game.Snap("UIConfirm");

    Tutorial::PointOnScreen(Screen::FindVisible("UIConfirm/buttonNo"));
    Tutorial::ShowText("Tutorial/Click to appear staff");
    game.Snap("UITutorial");
}
