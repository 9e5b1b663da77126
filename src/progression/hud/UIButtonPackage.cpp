#include "progression/hud/UIButtonPackage.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"

namespace
{
TimeSpan TimeLeft(PackageType type)
{
    return type == PackageType::Lotto ? DataManager::Save->RemoteConfig()->EventTime()
                                      : Clock::Until(DataManager::Save->Shop()->Packages.At(type)->LastTime);
}

bool IsGone(const NavigationData& page)
{
    const int limit = DataManager::Base->Package.Dictionary.At(page.Type).Limit;
    return DataManager::Save->Shop()->Packages.At(page.Type)->Count >= limit || !TimeLeft(page.Type).IsPositive();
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
    Tutorial::RegisterComplete(Tut::Package, {this, &UIButtonPackage::OnClick});
}

void UIButtonPackage::OnOpen()
{
    // TODO: the pages' Show and Hide, with UIStarterPack and UIOfferLotto.
    data = {{PackageType::StarterPack}};
    if (DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Lotto))
        data.push_back({PackageType::Lotto});
    StartCountdown({this, &UIButtonPackage::Refresh});
}

void UIButtonPackage::Refresh()
{
    // TODO: a page that is dropped while UINavigation is open closes, and so does the pager.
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
    data.front().Noti = false;
    data.front().Show();
    // TODO: with more than one page, MainGameScene::S()->Navigation->Show(this) (UINavigation).
    CheckNoti();
}

REGISTER_COMPONENT(UIButtonPackage);
