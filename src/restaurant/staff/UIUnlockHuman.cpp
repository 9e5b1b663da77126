/*
 * Records a newly reached level in the save and fills the popup with that worker's portrait, title
 * and stats.
 */
#include "restaurant/staff/UIUnlockHuman.h"

#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/stats/UIStat.h"
#include "restaurant/actors/Human.h"
#include "restaurant/staff/UIHuman.h"

void UIUnlockHuman::Show(const Payload& payload)
{
    UIView::Show(payload);
    Human* worker = payload.Get<Human*>();
    const HumanType type = worker->Data()->Type;
    const int level = worker->Save()->Level;
    // Recorded and saved as the popup opens, so the level is kept however the popup is closed.
    DataManager::Save->Human()->UpdateMerge(type, level);
    DataManager::Save->Human()->Save();

    for (UIStat* row : uiStats)
        row->Set(type, level, worker->Save()->Special);
    uiHuman->Set(worker);
    title->SetText(Translate(fmt::format("Unlock Level {}", type), level + 1));
    // A chef has no order panel and a waiter no cooking panel; any other kind shows both.
    objOrder->SetActive(type != HumanType::Chef);
    objCooking->SetActive(type != HumanType::Waiter);
}

void UIUnlockHuman::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(title);
    BIND(uiHuman);
    BIND(uiStats);
    BIND(objOrder);
    BIND(objCooking);
}

REGISTER_COMPONENT(UIUnlockHuman);
