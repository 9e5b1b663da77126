#include "core/loot/Payloads.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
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

    // A refused button tapped again and again, between other answers.
    game.Wait(1.5);
    for (int tap = 0; tap < 4; ++tap)
    {
        UIToast::ShowTerm("Maximum upgrade");
        game.Wait(0.15);
    }
    UIToast::ShowNotEnough(CurrencyType::Coin);
    game.Wait(0.15);
    UIToast::ShowTerm("Maximum upgrade");
    game.Snap("UIToast-repeated", 0.1);

    game.Wait(1.5);
    game.Back();
    game.Snap("UIConfirm");

    Tutorial::PointOnScreen(Screen::FindVisible("UIConfirm/buttonNo"));
    Tutorial::ShowText("Tutorial/Click to appear staff");
    game.Snap("UITutorial");
}

// The notice that a damaged record was set aside, on the first level after the launch that found it.
SHOTS(KeptFiles)
{
    game.StartAt("Zone0_1");
    SaveStore::S()->Flush();
    DataFolder::S()->Write("Save/Shop", "damaged");
    {
        const Log::Capture expected([](LogLevel, std::string_view) {});
        game.Relaunch();
        game.EnterGame();
    }
    game.Snap("UIConfirm.Kept");
    game.Tap("UIConfirm/buttonYes");

    // And the one that a journal of records written together leaves, when the game could not have written it: as
    // a new run finds it, before its records load.
    {
        const Log::Capture expected([](LogLevel, std::string_view) {});
        game.Relaunch();
        DataFolder::S()->Write(SaveStore::journal, R"({"Shop": "not a record"})");
        game.EnterGame();
    }
    game.Snap("UIConfirm.Unfinished");
    game.Tap("UIConfirm/buttonYes");

    // And the one that a cloud copy leaves when it replaces the save. A copy that is the save on file replaces nothing.
    UserDataCloud copy = DatasaveManager::GetNewUserDataCloud();
    Json user = Json::Parse(copy.User);
    Json currency = user["Currency"];
    user.Set("Currency", currency.Set("Diamond", 50.0));
    copy.User = user.Dump();
    DataManager::Save->OverwriteCurrentUserData(copy);
    game.StartAt("Zone0_1");
    game.Snap("UIConfirm.Replaced");
}
