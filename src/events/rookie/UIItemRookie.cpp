/*
 * Shows one mission of the chosen day in a row of the rookie screen's list and lets the player
 * claim it. The row copies the day and the mission from the screen whenever the list fills it,
 * then picks one of three states: in process, claimable or received. Claim writes the save first
 * and then raises the event on which the screen sorts its list again.
 */
#include "events/rookie/UIItemRookie.h"

#include "core/app/AppManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "events/rookie/RookieProgress.h"
#include "events/rookie/UIRookie.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UIFixMain.h"
#include "progression/rewards/UILoot.h"

void UIItemRookie::onUpdateItem(int place)
{
    const UIRookie* screen = MainGameScene::S()->View<UIRookie>();
    index = place;
    day = screen->Day();
    // The place is a position in the screen's sorted list, so the same place can hold another
    // mission after a claim.
    entity = screen->Data().at(place);
    txtPoint->SetText(std::to_string(entity->Point.at(day)));
    txtDiamond->SetText(fmt::format("+{}", entity->Diamond.at(day)));
    txtMission->SetText(RookieProgress::Describe(*entity, day));

    const bool complete = ShowProgress();
    const bool claimed = DataManager::Save->Rookie()->IsReceived(entity->Type, day);
    objClaim->SetActive(complete && !claimed);
    objReceived->SetActive(complete && claimed);
    objInProcess->SetActive(!complete);

    // A row can be filled again for another mission, so the old listener goes first. Otherwise it
    // could be registered twice or outlive its mission.
    StopListening();
    // The restaurant goes on serving behind the screen.
    if (!complete && entity->Type == RookieMissionType::Customer)
        RegisterListener(EventID::TrackingRookie, {this, &UIItemRookie::OnTracking});
}

bool UIItemRookie::ShowProgress()
{
    const RookieProgress progress(*entity, day);
    // Progress is capped for display: 12 out of 10 reads 10/10 and fills the bar. A goal of 0
    // leaves the bar empty and avoids a division by zero.
    const double shown = std::min(progress.current, progress.goal);
    imgProgress->fillAmount = progress.goal > 0 ? static_cast<float>(shown / progress.goal) : 0;
    imgProgress->sprite = progress.IsComplete() ? spComplete : spProgress;
    txtProgress->SetText(fmt::format("{}/{}", shown, progress.goal));
    return progress.IsComplete();
}

void UIItemRookie::OnTracking(RookieMissionType type)
{
    // The event names the type that moved, and other types are ignored. Once the mission is
    // complete, its capped display can't change any more, so the row stops listening.
    if (type == entity->Type && ShowProgress())
        StopListening();
}

void UIItemRookie::OnDisable()
{
    StopListening();
}

void UIItemRookie::StopListening()
{
    RemoveListener(EventID::TrackingRookie, {this, &UIItemRookie::OnTracking});
}

void UIItemRookie::Claim()
{
    // Read first: the event below sorts the list, and this row then shows another mission.
    const CurrencyData diamonds(CurrencyType::Diamond, entity->Diamond.at(day));
    const int place = index;

    RookieSave* save = DataManager::Save->Rookie();
    // Receipt is recorded and saved before the event, because the listeners read the save to sort
    // the list and to set the dots.
    save->Receive(*entity, day);
    save->Save();
    objClaim->SetActive(false);
    objReceived->SetActive(true);

    MainGameScene* host = MainGameScene::S();
    // Runs before the event while posPoint still belongs to the claimed mission's row.
    host->Fix->Loot(1, "Rookie", posPoint, host->View<UIRookie>()->PosPoint());
    Channels::S()->evtReceivedMissionRookie.Raise(day);
    host->Loot->Loot(Vorn::Loot::LootData(diamonds));
    // Reports the place the mission had when it was claimed, not the one it gets from the sort.
    AppManager::Analytics->OnRewardMission(place, day);
}

void UIItemRookie::InProgress()
{
    UIToast::ShowTerm("In process");
}

void UIItemRookie::Bind(Binder& binder)
{
    BIND(posPoint);
    BIND(txtPoint);
    BIND(txtDiamond);
    BIND(txtMission);
    BIND(txtProgress);
    BIND(imgProgress);
    BIND_REQUIRED(spProgress);
    BIND_REQUIRED(spComplete);
    BIND(objClaim);
    BIND(objInProcess);
    BIND(objReceived);
    BIND_ACTION(Claim);
    BIND_ACTION(InProgress);
}

REGISTER_COMPONENT(UIItemRookie);
