/*
 * Puts the running event's icon on the HUD and watches a side map's race for its end. Once the
 * game has started, the slot fills itself, and hands StartRotation to the shop tutorial's
 * completion, which checks the event and fills the slot again. The icon and the slot each have
 * their own tick: one counts the event down, the other waits for the race to close.
 */
#include "events/hub/UIIconEvent.h"

#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "events/leaderboard/UIEndLeaderBoard.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"

void UIIconEventItem::Set()
{
    tick.RegisterTick({this, &UIIconEventItem::Tick});
}

void UIIconEventItem::Tick()
{
    const TimeSpan left = DataManager::Save->RemoteConfig()->EventTime();
    if (!left.IsPositive())
    {
        // The icon stops its own tick as it hides, so it does not come back by itself.
        tick.RemoveTick();
        SetActive(false);
    }
    txtTime->SetText(Helper::Show(left));
}

void UIIconEventItem::Bind(Binder& binder)
{
    BIND(txtTime);
    BIND_ACTION(OnClick);
}

void UIIconEvent::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIIconEvent::StartGameSuccess});
}

void UIIconEvent::StartGameSuccess()
{
    Tutorial::RegisterComplete(Tut::Shop, {this, &UIIconEvent::StartRotation});
    Init();
}

void UIIconEvent::StartRotation()
{
    DataManager::Save->RemoteConfig()->CheckEvent();
    Init();
}

void UIIconEvent::Init()
{
    RemoteConfigSave* remote = DataManager::Save->RemoteConfig();
    // Without an enabled event there is neither an icon nor a watch on the race.
    if (!remote->EnableEvent())
        return;
    FarmSave* race = DataManager::Save->Farm();
    // Only a side map's race that is still running is watched.
    if (remote->Universe != Universe::None && race->TimeLeaderBoard().IsPositive())
    {
        race->Init();
        tick.RegisterTick({this, &UIIconEvent::TickLB});
    }
    // The rotation comes from outside, and may name a kind that has no icon.
    const std::string icon = fmt::format("UIIconEvent{}", remote->Event().Type);
    if (NodeTemplate::Exists("Events/" + icon))
        ResourceManager::S()->LoadEvent(icon).Instantiate(GetNode())->Set();
}

void UIIconEvent::TickLB()
{
    FarmSave* race = DataManager::Save->Farm();
    if (race->TimeLeaderBoard().IsPositive())
        return;
    // Removed before the race is ended, so that the closing and its screen come once and not with
    // each further tick.
    tick.RemoveTick();
    race->EndLeaderboard();
    MainGameScene::S()->Show<UIEndLeaderBoard>();
}

void UIIconEvent::Bind(Binder& binder)
{
    BIND(landing);
}

REGISTER_COMPONENT(UIIconEvent);
