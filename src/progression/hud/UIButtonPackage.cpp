/*
 * Gathers the packages on sale behind one button, as a list of pages that each know how to show
 * and hide their popup. The list is built once the shop's tutorial is complete, then pruned every
 * second and after each purchase. The front page sets the timer and is what a click opens; the
 * button retires when the list is empty.
 */
#include "progression/hud/UIButtonPackage.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "events/lotto/UIOfferLotto.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "shop/packs/PackCards.h"
#include "shop/packs/UINavigation.h"

namespace
{
TimeSpan TimeLeft(PackageType type)
{
    // The lotto lasts as long as its event, while other packages have an end time of their own in
    // the save.
    return type == PackageType::Lotto ? DataManager::Save->RemoteConfig()->EventTime()
                                      : Clock::Until(DataManager::Save->Shop()->Packages.At(type)->LastTime);
}

bool IsGone(const NavigationData& page)
{
    return !UIPackageItem::IsInStock(page.Type) || !TimeLeft(page.Type).IsPositive();
}

template <class Popup>
NavigationData PageOf(PackageType type)
{
    return {type, [] { MainGameScene::S()->Show<Popup>(); }, [] { MainGameScene::S()->Hide<Popup>(); }};
}
} // namespace

void UIButtonPackage::Listen()
{
    RegisterListener(EventID::StartGame, {this, &UIButtonPackage::OnStartGame});
    Channels::S()->evtBuyPackageSuccess.AddListener({this, &UIButtonPackage::Refresh});
}

void UIButtonPackage::OnStartGame()
{
    if (Tutorial::IsComplete(Tut::Shop))
        OnOpen();
    else
        Tutorial::RegisterComplete(Tut::Shop, {this, &UIButtonPackage::OnOpen});
    // The end of the package tutorial acts as a click and opens the front page. The list may still
    // be empty then, which `OnClick` allows for.
    Tutorial::RegisterComplete(Tut::Package, {this, &UIButtonPackage::OnClick});
}

void UIButtonPackage::OnOpen()
{
    // The starter pack goes first, so it stays the front page until it is bought or runs out.
    data = {PageOf<UIStarterPack>(PackageType::StarterPack)};
    if (DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Lotto))
        data.push_back(PageOf<UIOfferLotto>(PackageType::Lotto));
    StartCountdown({this, &UIButtonPackage::Refresh});
}

void UIButtonPackage::Refresh()
{
    // The navigation was given this button, so it is closed before pages are taken from the list.
    // If the starter pack goes while the lotto runs, the lotto becomes the front page and its time
    // is shown.
    if (std::ranges::any_of(data, IsGone))
        MainGameScene::S()->Navigation->Close();
    std::erase_if(data, IsGone);
    CheckNoti();
    if (data.empty())
        Retire();
    else
        ShowTime(TimeLeft(data.front().Type));
}

void UIButtonPackage::CheckNoti()
{
    objNoti->SetActive(std::ranges::any_of(data, &NavigationData::Noti));
}

void UIButtonPackage::OnClick()
{
    if (data.empty())
        return;
    MainGameScene::S()->Main->Hide();
    // Only the page being opened counts as seen, so the badge stays lit while another page still
    // has its mark.
    data.front().Noti = false;
    data.front().Show();
    // A single page has nothing to switch to, so the navigation is left out.
    if (data.size() > 1)
        MainGameScene::S()->Navigation->Show(this);
    CheckNoti();
}

REGISTER_COMPONENT(UIButtonPackage);
