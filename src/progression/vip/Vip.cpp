/*
 * Carries a visitor from arrival to departure. Set starts the timed stay and announces the
 * visitor, Click prices the reward and opens the popup, and both the timer and ForeDestroy end in
 * iDestroy. That returns the visitor to the pool, tells the manager and then raises the hide
 * event. Subclasses wrap these steps and supply the amount.
 */
#include "progression/vip/Vip.h"

#include "core/app/DataManager.h"
#include "core/events/Channels.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/vip/UIRewards.h"
#include "progression/vip/VipManager.h"

const VipEntity& Vip::Entity() const
{
    return DataManager::Base->Vip.Dictionary.At(data.Type);
}

void Vip::Set()
{
    data.Currency.Type = Entity().Currency;
    // Without this flag iDestroy would ignore the visitor, so it is set before the stay begins.
    data.IsExit = true;
    AutoDestroy();
    AppManager::Analytics->OnAppearVip(data.Type);
    Channels::S()->evtAppearVip.Raise(this);
}

void Vip::Click()
{
    // The amount has to be ready before the popup opens, because the popup copies the data when it
    // is shown.
    data.Currency.Value = SumCurrency();
    MainGameScene::S()->Show<UIRewards>(this);
}

void Vip::iDestroy()
{
    // Reads and clears the flag in one step, so a second departure in the same visit changes
    // nothing.
    if (!std::exchange(data.IsExit, false))
        return;
    teach.Stop();
    PoolManager::Despawn(this);
    MainGameManager::S()->Vip->Destroy(data.Type);
    Channels::S()->evtHideVip.Raise(this);
}

void Vip::AutoDestroy()
{
    // An earlier stay left running would end the new one too soon.
    handle.Stop();
    handle = StartRoutine(this, Stay(), Segment::RealtimeUpdate);
}

void Vip::ResetAutoDestroy()
{
    if (handle.IsRunning())
        AutoDestroy();
}

void Vip::ForeDestroy()
{
    handle.Stop();
    iDestroy();
}

Routine Vip::Stay()
{
    co_await Seconds(static_cast<double>(Entity().Destroy));
    iDestroy();
}

void Vip::OfferTutorial(int tut)
{
    teach.Stop();
    if (MainGameScene::S()->CoverOver(GetNode()))
        teach = StartRoutine(this, TeachWhenClear(tut), Segment::RealtimeUpdate);
    else
        Teach(tut);
}

// A visitor may come at any moment. Its lesson waits for the player to close what is open, rather than closing it
// under the finger, which may be about to tap it.
Routine Vip::TeachWhenClear(int tut)
{
    do
        co_await Frames(1);
    while (MainGameScene::S()->CoverOver(GetNode()));
    Teach(tut);
}

void Vip::Teach(int tut)
{
    Tutorial::RegisterInit(tut, {this, &Vip::PointAtMe});
    Tutorial::Init(tut);
}

void Vip::PointAtMe()
{
    Tutorial::PointOnFloor(GetNode());
}

void Vip::AbandonTutorial(int tut)
{
    teach.Stop();
    if (!Tutorial::IsComplete(tut))
        Tutorial::Handler(tut, 2);
    Tutorial::RemoveActive(tut);
}

void Vip::Bind(Binder& binder)
{
    BIND_ACTION(Click);
}
