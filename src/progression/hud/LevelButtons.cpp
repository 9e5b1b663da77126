/*
 * Covers upgrades, renovation, leaving the side map and settings. The first three ask whether the
 * level's first station is open, again at each start and as dishes open. Upgrades and renovation
 * also depend on their tutorials, which their own badge checks start. The settings button shows
 * from waking, and only its badge changes.
 */
#include "progression/hud/LevelButtons.h"

#include "core/base/Utils.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/settings/UISetting.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/renovation/UIRenovate.h"
#include "progression/upgrades/UIUpgrades.h"

void UIButtonUpgrade::Listen()
{
    DataManager::Save->Upgrade()->Init();
    RegisterListener(EventID::ChangeCurrency, {this, &UIButtonUpgrade::OnChangeCurrency});
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonUpgrade::Refresh});
    Channels::S()->evtOpenDish.AddListener({this, &UIButtonUpgrade::OnOpenDish});
}

void UIButtonUpgrade::OnOpenDish(int dish)
{
    // Only the first dish can change the answer of `IsFirstStationOpen`, so the others are
    // skipped.
    if (IsFirstDish(dish))
        Refresh();
}

void UIButtonUpgrade::OnChangeCurrency(CurrencyType changed)
{
    if (changed == Utils::LevelCurrency())
        CheckNoti();
}

void UIButtonUpgrade::Refresh()
{
    // A button hidden here skips the badge check, so it does not start its tutorial from this
    // path. A change of currency calls `CheckNoti` even while the button is hidden, and that is
    // what can bring it in.
    SetActive(IsFirstStationOpen() && IsIntroduced());
    if (GetNode()->IsActive())
        CheckNoti();
}

void UIButtonUpgrade::CheckNoti()
{
    const int first = DataManager::Save->Upgrade()->First;
    // A first upgrade of -1 means that there is none to price, and testing it first keeps -1 out
    // of the lookup.
    const bool affordable =
        first != -1 && Helper::Compare(DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()),
                                       DataManager::Base->Zone.Level()->Upgrade.at(first).Price);
    objNoti->SetActive(affordable);
    if (affordable && !IsIntroduced())
        StartTutorial();
}

void UIButtonUpgrade::OnClick()
{
    AdvanceTutorial();
    MainGameScene::S()->Show<UIUpgrades>();
}

void UIButtonRenovate::Listen()
{
    RegisterListener(EventID::ChangeCurrency, {this, &UIButtonRenovate::OnChangeCurrency});
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonRenovate::OnStartGame});
    Channels::S()->evtOpenDish.AddListener({this, &UIButtonRenovate::OnOpenDish});
}

void UIButtonRenovate::OnStartGame()
{
    // Takes the state as it is at the start. If it is true while the button is still hidden, the
    // tutorial waits for the next change of coins, which goes straight to `ShowNoti`.
    renovate = UIRenovate::CheckRenovate();
    Refresh();
}

void UIButtonRenovate::OnOpenDish(int dish)
{
    if (IsFirstDish(dish))
        Refresh();
}

void UIButtonRenovate::OnChangeCurrency(CurrencyType changed)
{
    if (changed != CurrencyType::Coin || !UIRenovate::CheckRenovate())
        return;
    // From here the flag stays true, so spending coins later does not put the badge out, and the
    // listener has no more work to do.
    renovate = true;
    RemoveListener(EventID::ChangeCurrency, {this, &UIButtonRenovate::OnChangeCurrency});
    ShowNoti();
}

void UIButtonRenovate::Refresh()
{
    SetActive(IsFirstStationOpen() && IsIntroduced());
    if (GetNode()->IsActive())
        ShowNoti();
}

void UIButtonRenovate::ShowNoti()
{
    objNoti->SetActive(renovate);
    if (renovate)
        StartTutorial();
}

void UIButtonRenovate::OnClick()
{
    AdvanceTutorial();
    MainGameScene::S()->Show<UIRenovate>();
}

void UIButtonExit::Listen()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonExit::Refresh});
    // The dish does not matter here, since `Refresh` reads the first station's state afresh.
    Channels::S()->evtOpenDish.AddListener({this, &UIButtonExit::Refresh});
}

void UIButtonExit::OnClick()
{
    MainGameManager::S()->ExitUniverse();
}

void UIButtonSetting::OnFirstFrame()
{
    // Before the UnlockStation tutorial is complete the badge stays off, even if the settings were
    // not opened yet; the handler below lights it when that tutorial ends.
    objNoti->SetActive(!DataManager::Save->General()->FirtSetting && Tutorial::IsComplete(Tut::UnlockStation));
    Tutorial::RegisterComplete(Tut::UnlockStation, {this, &UIButtonSetting::ShowNoti});
}

void UIButtonSetting::ShowNoti()
{
    objNoti->SetActive(true);
}

void UIButtonSetting::OnClick()
{
    MainGameScene::S()->Show<UISetting>();
    // Opening the settings without a badge records nothing, so the badge can still come on later.
    // With a badge, the visit is saved and the badge goes out.
    if (!objNoti->IsActive())
        return;
    objNoti->SetActive(false);
    DataManager::Save->General()->ShowSetting();
}

REGISTER_COMPONENT(UIButtonUpgrade);
REGISTER_COMPONENT(UIButtonRenovate);
REGISTER_COMPONENT(UIButtonExit);
REGISTER_COMPONENT(UIButtonSetting);
