/*
 * Switches between views by tab. A click on a tab reaches the menu through the link set when the
 * menu wakes; the menu then swaps the views and has its tabs redraw themselves. The start opens
 * the battle view through the same path.
 */
#include "progression/rewards/UIFixMenu.h"

#include "core/screens/UIView.h"
#include "core/widgets/UIToast.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"

void UITabItem::Active(TabViewStatus chosen)
{
    const float scale = chosen == status ? chosenScale : 1;
    icon->SetScale({scale, scale});
    objName->SetActive(chosen == status);
}

void UITabItem::OnClick()
{
    fixMenu->ChangeStatus(status);
}

void UITabItem::Bind(Binder& binder)
{
    BIND(status);
    BIND(icon);
    BIND(objName);
    BIND(chosenScale);
    BIND_ACTION(OnClick);
}

void UIFixMenu::OnWake()
{
    for (UITabItem* tab : tabItems)
        tab->fixMenu = this;
}

void UIFixMenu::ChangeStatus(TabViewStatus chosen)
{
    // The current view and the highlighted tab stay as they are.
    if (chosen == TabViewStatus::None)
        return Toast->Show(Translate("Coming soon"));
    if (chosen == status)
        return;
    dicView.at(chosen)->Show();
    // Nothing is open before the first choice, and `None` has no entry in the map, so `at` would
    // throw.
    if (status != TabViewStatus::None)
        dicView.at(status)->Hide();
    status = chosen;
    for (UITabItem* tab : tabItems)
        tab->Active(status);
}

void UIFixMenu::Bind(Binder& binder)
{
    BIND(tabItems);
    BIND(Toast);
    // Indexing creates the entries that `ChangeStatus` later looks up with `at`; a new tab status
    // needs a line here too.
    binder.Field("viewMain", dicView[TabViewStatus::Battle]);
    binder.Field("viewHero", dicView[TabViewStatus::Hero]);
    binder.Field("viewShop", dicView[TabViewStatus::Shop]);
    binder.Field("viewArena", dicView[TabViewStatus::Arena]);
    binder.Field("viewEvent", dicView[TabViewStatus::Event]);
}

REGISTER_COMPONENT(UITabItem);
REGISTER_COMPONENT(UIFixMenu);
