/*
 * Pages through the pack popups that a button holds. Show takes over the button's list with its
 * first page already open; TurnTo closes the current page, redraws arrows and dots through SetUI
 * and opens the new page. SetUI also restarts the timer behind Advance, so every turn, by hand or
 * not, gets its full time.
 */
#include "shop/packs/UINavigation.h"

#include "core/app/DataliveManager.h"
#include "core/resources/PoolManager.h"
#include "core/widgets/SmallWidgets.h"
#include "engine/markup/Binder.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIButtonPackage.h"

void UINavigation::Show(UIButtonPackage* source)
{
    button = source;
    index = 0;
    content->SetActive(true);
    for (UIDot* dot : std::exchange(dots, {}))
        PoolManager::Despawn(dot);
    // One dot for each page; SetUI relies on both having the same order.
    while (dots.size() < button->Data().size())
        dots.emplace_back(PoolManager::Spawn(dotPrb, posDot));
    SetUI();
}

void UINavigation::Hide()
{
    handle.Stop();
    content->SetActive(false);
    MainGameScene::S()->ShowStartPopup();
}

void UINavigation::Close()
{
    if (!content->IsActive())
        return;
    // The pager goes first, so OnPageClosed ignores the closing of the page that follows.
    Hide();
    button->Data().at(index).Hide();
}

void UINavigation::OnPageClosed(PackageType type)
{
    if (content->IsActive() && !turning && button->Data().at(index).Type == type)
        Hide();
}

void UINavigation::TurnTo(int page)
{
    // Without this flag, OnPageClosed would take the turn for the player closing the page and hide
    // the pager.
    turning = true;
    button->Data().at(index).Hide();
    turning = false;
    index = page;
    SetUI();
    button->Data().at(index).Show();
}

void UINavigation::SetUI()
{
    std::vector<NavigationData>& pages = button->Data();
    // A page counts as seen once it is current, so this comes before CheckNoti.
    pages.at(index).Noti = false;
    const bool hasNext = index + 1 < std::ssize(pages);
    objNext->SetActive(hasNext);
    objPrevious->SetActive(index > 0);
    objNotiNext->SetActive(hasNext && pages[index + 1].Noti);
    objNotiPrevious->SetActive(index > 0 && pages[index - 1].Noti);
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->Active(i == index);
    button->CheckNoti();
    handle.Stop();
    handle = StartRoutine(this, Advance());
}

Routine UINavigation::Advance()
{
    co_await Seconds(DataManager::Live->GameConfig.TimeScrollOffer);
    // After the last page it starts over: with 3 pages the order is 0, 1, 2, 0.
    if (index + 1 < std::ssize(button->Data()))
        Next();
    else
        Reset();
}

void UINavigation::Bind(Binder& binder)
{
    BIND(content);
    BIND(objNext);
    BIND(objPrevious);
    BIND(posDot);
    BIND(dotPrb);
    BIND(objNotiNext);
    BIND(objNotiPrevious);
    BIND_ACTION(Next);
    BIND_ACTION(Previous);
}

REGISTER_COMPONENT(UINavigation);
