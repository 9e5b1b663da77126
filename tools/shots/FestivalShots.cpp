/*
 * Pictures the screens of the timed events: two point shops that share one script, and the lotto
 * with its check-in, wheel, achievements and merchant. An event is started before the level, and
 * balances are set straight in the save, so that the screens have something to show.
 */
#include "bot/Bot.h"
#include "playerdata/DatasaveManager.h"
#include "script/Screen.h"
#include "shots/Shots.h"

SHOTS(PointShops)
{
    // The name goes into the event, the node paths and the picture names alike, so its spelling
    // must match theirs: "Noel" leads to UIEventNoel and UINoelItemSpecial.
    for (const std::string shop : {"Noel", "Jerwelry"})
    {
        game.StartEvent(shop);
        game.StartAt("Zone0_2");
        DataManager::Save->User()->SetCurrency(CurrencyType::Point, 300);
        game.Snap("UIIconEvent" + shop);
        game.Tap("UIIconEventPoint");
        game.Snap("UIEvent" + shop);
        game.PointOf("UI" + shop + "ItemSpecial/uiButtonCurrency");
        game.Snap("UIEvent" + shop + "-end");
        game.Tap("UIEvent" + shop + "/btnInfor");
        game.Snap("UIInforEvent" + shop);
    }
}

SHOTS(Lotto)
{
    game.StartEvent("Lotto");
    game.StartAt("Zone0_2");
    // Progress made here leaves an achievement to collect, which the picture of the gathered
    // button relies on further down.
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Customer, 60);
    game.Back();
    game.Tap("UIIconEventLotto");
    game.Wait(0.6);
    game.Tap("UIDaily/btnClaim");
    game.Snap("UIDaily", 3);
    // Tapped again, it answers under its window.
    game.Tap("UIDaily/btnClaim");
    game.Snap("UIDaily-again", 0.4);
    game.Back();
    // Today's check-in is done, but the achievement waits, and the button's one dot says so.
    game.Back();
    game.Snap("UIIconEventLotto-gathered");
    game.Tap("UIIconEventLotto");
    game.Tap("btnSpin");
    game.Snap("UIEventLotto", 2);
    game.Wait(20);
    game.StartAt("Zone0_2");
    // A chest won on the wheel is offered on arrival.
    for (Bot bot(game); Screen::FindVisible("UIUnlockChest") || Screen::FindVisible("UIChest");)
        bot.Step();
    game.Tap("UIIconEventLotto");
    // Without tickets, the spin button brings up the offer instead of turning the wheel.
    DataManager::Save->User()->SetCurrency(CurrencyType::Ticket, 0);
    for (const auto& [control, name] :
         {std::pair{"btnSpin", "UIOfferLotto"}, {"UIEventLotto/btnInfor", "UIInforEventLotto"}})
    {
        game.Tap(control);
        game.Snap(name);
        game.Back();
    }
    game.Tap("tabItems#1");
    game.Snap("UIAchievementLotto");
    game.Tap("tabItems#2");
    game.Snap("UIMerchantLotto");
}
