/*
 * Drives the lotto's screen, its info popup and its HUD icon. A tab button passes its own status
 * up to the screen's ChangeStatus, which shows the matching view, hides the others and tells the
 * buttons which tab is open. LootTickets serves the tabs, sending tickets to the balance shown
 * above them.
 */
#include "events/lotto/UIEventLotto.h"

#include "core/app/DataliveManager.h"
#include "core/widgets/UINoti.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/lotto/UIDaily.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UIFixMain.h"

void UITabEventLotto::OnClick()
{
    GetNode()->GetInParents<UIEventLotto>()->ChangeStatus(status);
}

void UITabEventLotto::Active(TabEventLottoStatus open)
{
    objActive->SetActive(open == status);
    GetNode()->SetSize(open == status ? sizeActive : sizeInActive);
}

void UITabEventLotto::Bind(Binder& binder)
{
    BIND_REQUIRED(status);
    BIND(objActive);
    BIND_REQUIRED(sizeActive);
    BIND_REQUIRED(sizeInActive);
    BIND_ACTION(OnClick);
}

void UIEventLotto::LootTickets(double amount, Node* start)
{
    MainGameScene* host = MainGameScene::S();
    // The flight ends at a node of the lotto's screen, so the host must be able to supply that
    // view.
    host->Fix->Loot(CurrencyData(CurrencyType::Ticket, amount), start, host->View<UIEventLotto>()->posTicket);
}

void UIEventLotto::Show(const Payload& payload)
{
    // Without this reset, a screen left on Spin would take the call below for a repeat and return
    // before showing its view.
    status = TabEventLottoStatus::None;
    UIEvent::Show(payload);
    ChangeStatus(TabEventLottoStatus::Spin);
}

void UIEventLotto::ChangeStatus(TabEventLottoStatus tab)
{
    using enum TabEventLottoStatus;
    // Stores the new tab and compares the old one in a single step, so a tap on the open tab does
    // nothing.
    if (std::exchange(status, tab) == tab)
        return;
    for (const auto& [own, view] :
         {std::pair{Spin, viewSpin}, {Achievement, viewAchievement}, {Merchant, viewMerchant}})
    {
        if (own == tab)
            view->Show();
        else
            view->Hide();
    }
    for (UITabEventLotto* item : tabItems)
        item->Active(tab);
    objDaily->SetActive(tab == Spin);
}

void UIEventLotto::Infor()
{
    MainGameScene::S()->Show<UIInforEventLotto>();
}

void UIEventLotto::Daily()
{
    MainGameScene::S()->Show<UIDaily>();
}

void UIEventLotto::Bind(Binder& binder)
{
    UIEvent::Bind(binder);
    BIND(tabItems);
    BIND(viewSpin);
    BIND(viewAchievement);
    BIND(viewMerchant);
    BIND(posTicket);
    BIND(objDaily);
    BIND_ACTION(Infor);
    BIND_ACTION(Daily);
}

void UIInforEventLotto::Show(const Payload& payload)
{
    UIView::Show(payload);
    txtDesc->SetText(Translate("Information Event Lotto", DataManager::Live->GameConfig.TicketSpinLotto));
}

void UIInforEventLotto::Daily()
{
    // The popup closes itself first, so that the check-in does not open over it.
    Hide();
    MainGameScene::S()->Show<UIDaily>();
}

void UIInforEventLotto::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtDesc);
    BIND_ACTION(Daily);
}

void UIIconEventLotto::OnClick()
{
    // Comes before the screen opens, so the achievement rows are drawn from the save as CheckIn
    // leaves it.
    DataManager::Save->AchievementLotto()->CheckIn();
    MainGameScene::S()->Show<UIEventLotto>();
    // Shown second, so that the check-in comes on top of the lotto's screen.
    if (noti->IsNoti)
        MainGameScene::S()->Show<UIDaily>();
}

void UIIconEventLotto::Bind(Binder& binder)
{
    UIIconEventItem::Bind(binder);
    BIND(noti);
}

REGISTER_COMPONENT(UITabEventLotto);
REGISTER_COMPONENT(UIEventLotto);
REGISTER_COMPONENT(UIInforEventLotto);
REGISTER_COMPONENT(UIIconEventLotto);
