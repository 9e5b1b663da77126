/*
 * Lists the runners of a race by progress and counts down to its close. `data` holds indices into
 * the runners: Init fills it, and Refresh sorts it and hands its length to the list. Show
 * refreshes before it scrolls, then starts the tick, which stops itself when the race is over.
 * Until the tutorial is complete, Show also starts it and asks for a login, whose success
 * refreshes the standings again.
 */
#include "events/leaderboard/UILeaderBoard.h"

#include "core/app/AppManager.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "playerdata/cloud/LoginManager.h"
#include "playerdata/DatasaveManager.h"

#include <numeric>

const LootList& UILeaderBoard::RewardsOf(int place)
{
    // Place 7 reads entry 3, as does every place from 3 on; `at` throws if the table is shorter
    // than that.
    return DataManager::Base->LeaderBoard.List.at(PrizeOf(place)).Rewards;
}

void UILeaderBoard::Init()
{
    UIView::Init();
    FarmSave* race = DataManager::Save->Farm();
    // Whoever first comes after the close has no runners yet.
    race->Init();
    data.resize(race->Users.size());
    std::iota(data.begin(), data.end(), 0);
}

void UILeaderBoard::Show(const Payload& payload)
{
    UIView::Show(payload);
    Refresh();
    dsc->ScrollToIndex(0);
    // Closes a tip that was left open when the screen was last hidden.
    HideReward();

    const bool open = DataManager::Save->Farm()->TimeLeaderBoard().IsPositive();
    txtYourTime->SetActive(open);
    txtTimeEnd->SetActive(open);
    tick.RegisterTick({this, &UILeaderBoard::Tick});

    if (Tutorial::IsComplete(Tut::LeaderBoard))
        return;
    Tutorial::Init(Tut::LeaderBoard);
    Tutorial::Next(Tut::LeaderBoard, 1);
    AppManager::Login->OnLogin.AddListener({this, &UILeaderBoard::OnLogin});
    AppManager::Login->Login();
}

void UILeaderBoard::Hide()
{
    tick.RemoveTick();
    UIView::Hide();
}

void UILeaderBoard::Refresh()
{
    FarmSave* race = DataManager::Save->Farm();
    race->UpdateName();
    // After the close the runners no longer advance, so the standings stay final.
    if (race->TimeLeaderBoard().TotalSeconds() >= 0)
        race->Update();
    // From the order last shown, so that runners who are level do not swap places.
    std::ranges::stable_sort(data, std::greater(), [race](int runner) { return race->Users.at(runner)->Complete; });
    // Needed even when the length is the same, since it also binds the rows anew to the new order.
    dsc->SetCount(static_cast<int>(data.size()));
}

void UILeaderBoard::OnLogin(const LoginData* account)
{
    // Removed on the first answer, whether or not it brings an account, so that later logins do
    // not come here.
    AppManager::Login->OnLogin.RemoveListener({this, &UILeaderBoard::OnLogin});
    if (account)
        Refresh();
}

void UILeaderBoard::Tick()
{
    const FarmSave* race = DataManager::Save->Farm();
    const TimeSpan left = race->TimeLeaderBoard();
    if (left.TotalSeconds() < 0)
    {
        tick.RemoveTick();
        // The order stays, but the rows in view are bound once more now that the race has closed.
        dsc->Rebind();
        txtYourTime->SetActive(false);
        txtTimeEnd->SetActive(false);
        return;
    }
    // Runner 0 is the player. Below 100 their time keeps running; from 100 on it stands still at
    // the moment they finished.
    const UserFarmSave& player = *race->Users.at(0);
    // The race was started on the trusted clock, so it runs on that one: the device's would add its own offset.
    const DateTime end = player.Complete < 100 ? Clock::Trusted() : player.TimeComplete;
    txtYourTime->SetText(Translate("Your time :", Helper::Show(end - race->TimeStart)));
    txtTimeEnd->SetText(Translate("Division closes in :", Helper::Show(left)));
}

void UILeaderBoard::ClickGift(const LootList& rewards, Node* target)
{
    objHide->SetActive(true);
    objPopupReward->SetActive(true);
    objPopupReward->SetPosition(target->Position());
    cells.Show(rewards, lootContent);
}

void UILeaderBoard::HideReward()
{
    objHide->SetActive(false);
    objPopupReward->SetActive(false);
    cells.Clear();
}

void UILeaderBoard::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(dsc);
    BIND(txtTimeEnd);
    BIND(txtYourTime);
    BIND(objPopupReward);
    BIND(objHide);
    BIND(lootContent);
    BIND_ACTION(HideReward);
    cells.Bind(binder);
}

REGISTER_COMPONENT(UILeaderBoard);
