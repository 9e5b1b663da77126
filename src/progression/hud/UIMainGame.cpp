/*
 * Gives other code its way to the HUD's parts, such as the shop button that the zone map lifts.
 * When HideLeanUI is posted, as the renovation window does on opening, it cancels the scene's
 * unlock and upgrade popups.
 */
#include "progression/hud/UIMainGame.h"

#include "core/events/EventBus.h"
#include "engine/markup/Binder.h"
#include "events/hub/UIIconEvent.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/ShopButtons.h"
#include "progression/hud/UIButtonPackage.h"
#include "progression/stations/UIUnlock.h"
#include "progression/stations/UIUpgrade.h"
#include "specials/popups/UIChoosed.h"

void UIMainGame::OnWake()
{
    RegisterListener(EventID::HideLeanUI, {this, &UIMainGame::Hide});
}

void UIMainGame::Hide()
{
    MainGameScene::S()->Unlock->Cancel();
    MainGameScene::S()->Upgrade->Cancel();
}

void UIMainGame::Bind(Binder& binder)
{
    BIND(Choosed);
    BIND(IconEvent);
    BIND(Shop);
    BIND(Package);
}

REGISTER_COMPONENT(UIMainGame);
