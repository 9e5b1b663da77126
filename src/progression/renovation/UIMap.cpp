/*
 * Shows the current zone as a row of level stops, filled from the user's record, and scrolls to
 * the level in play. While the map is in front, the HUD's shop button is drawn above it. Show,
 * Covered and Hide share that button's canvas, so each lift has to be taken back.
 */
#include "progression/renovation/UIMap.h"

#include "database/DatabaseManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/ShopButtons.h"
#include "progression/hud/UIMainGame.h"
#include "progression/renovation/Places.h"

namespace
{
constexpr int ShopOverMapOrder = 101;

void LiftShopButton(bool lifted)
{
    // The shop button's node needs a Canvas of its own, as the result is used unchecked.
    Canvas* canvas = MainGameScene::S()->Main->Shop->GetNode()->Get<Canvas>();
    canvas->overrideSorting = lifted;
    canvas->sortingOrder = ShopOverMapOrder;
}
} // namespace

void UIItemLevel::Set(int index)
{
    const UserSave* user = DataManager::Save->User();
    // The level in play counts as reached: at level 2, stops 0 to 2 are open and stop 3 is locked.
    const bool reached = user->Level >= index;
    objActive->SetActive(reached);
    objInActive->SetActive(!reached);
    if (reached)
    {
        imgIcon->sprite = Places::Picture(user->Zone, index);
        imgIcon->SetNativeSize();
    }
    // A stop without a level in the database gets a numbered name, counted from 1, so index 4
    // reads as level 5.
    txtName->SetText(DataManager::Base->Zone.Find(user->Zone, index) ? Places::Name(user->Zone, index)
                                                                     : Translate("Level", index + 1));
}

void UIItemLevel::Bind(Binder& binder)
{
    BIND(objActive);
    BIND(objInActive);
    BIND(imgIcon);
    BIND(txtName);
}

void UIMap::Init()
{
    UIView::Init();
    const int zone = DataManager::Save->User()->Zone;
    txtName->SetText(Translate("Map/Zone", zone + 1, Places::Name(zone)));
    imgIcon->sprite = Places::Picture(zone);
    for (int index = 0; index < std::ssize(levels); ++index)
        levels[index]->Set(index);
}

void UIMap::Show(const Payload& payload)
{
    UIView::Show(payload);
    StartRoutine(this, ScrollToLevel());
    LiftShopButton(true);
}

Routine UIMap::ScrollToLevel()
{
    // Gives the view that was just shown a frame to lay out its stops before the scroll position
    // is worked out from one.
    co_await Frames(1);
    // The markup needs a stop for every level that can be reached, since `at` throws beyond the
    // list.
    sc->ScrollTo(levels.at(DataManager::Save->User()->Level)->GetNode());
}

// The shop button stands over the map alone: over a screen opened in front of the map, the shop's own above all,
// it would hide what that screen shows.
void UIMap::Covered(bool covered)
{
    LiftShopButton(!covered);
}

void UIMap::Hide()
{
    UIView::Hide();
    // Without this the button would keep its raised sorting after the map has closed.
    LiftShopButton(false);
}

void UIMap::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(imgIcon);
    BIND(sc);
    BIND(levels);
}

REGISTER_COMPONENT(UIItemLevel);
REGISTER_COMPONENT(UIMap);
