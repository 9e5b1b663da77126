/*
 * Connects a station's signs with its popups and lessons. A tap goes to the station, which answers
 * by calling ShowPopup on the sign that fits its state. The badge works out its own light when the
 * level's currency changes, when the station asks, or when it resumes. Set comes first, as it
 * stores the station that the signs work with.
 */
#include "restaurant/stations/Signs.h"

#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/UITutorial.h"
#include "database/ZoneTable.h"
#include "engine/markup/Binder.h"
#include "progression/host/MainGameScene.h"
#include "progression/stations/UIUnlock.h"
#include "progression/stations/UIUpgrade.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/stations/Price.h"

void StationSign::OnClick()
{
    if (machine)
        machine->OnClick();
}

void StationSign::Bind(Binder& binder)
{
    BIND_ACTION(OnClick);
}

void Active::Set(Machines* station)
{
    StationSign::Set(station);
    // Starts dark, because UpdateUI can return early and leave the badge as it was.
    Show(false);
    UpdateUI();
    RegisterListener(EventID::ChangeCurrency, {this, &Active::OnChangeCurrency});
}

void Active::OnChangeCurrency(CurrencyType changed)
{
    if (changed == Utils::LevelCurrency())
        UpdateUI();
}

void Active::UpdateUI()
{
    if (!isCheckUI || !machine || !(machine->IsOpen() || machine->EnableOpen()))
        return;

    const bool affordable = machine->CanAfford();
    // The lesson waits for an open station whose next level is affordable. Its handler is
    // registered before Init, so that it is in place when the lesson starts.
    if (affordable && machine->IsOpen() && Tutorial::ConditionInit(Tut::UpgradeStation))
    {
        Tutorial::RegisterInit(Tut::UpgradeStation, {this, &Active::RayCast});
        Tutorial::Init(Tut::UpgradeStation);
    }
    Show(affordable);
}

void Active::Show(bool value)
{
    content->SetActive(value);
}

void Active::Suspend()
{
    isCheckUI = false;
    Show(false);
}

void Active::Resume()
{
    // The flag goes up first, since UpdateUI returns at once while it is false.
    isCheckUI = true;
    UpdateUI();
}

void Active::RayCast()
{
    Show(true);
    Tutorial::UI()->RayCast(GetNode());
}

void Active::Bind(Binder& binder)
{
    StationSign::Bind(binder);
    BIND(content);
}

void Unlock::Set(Machines* station)
{
    StationSign::Set(station);
    price->Set(Utils::LevelCurrency());
    price->Set(station->Entity()->Unlock);

    const auto holdBack = [this] {
        machine->Active()->Show(false);
        Tutorial::ShowLock(LockType::Transparent);
    };
    const auto invite = [this] {
        Tutorial::PointOnFloor(GetNode());
        machine->Active()->RayCast();
    };
    // Both handlers are registered before Init: the start of the lesson keeps the badge dark, and
    // step 1 points at this sign and shows the badge again.
    Tutorial::RegisterInit(Tut::UnlockStation, {this, holdBack});
    Tutorial::RegisterNext(Tut::UnlockStation, 1, {this, invite});
    Tutorial::Init(Tut::UnlockStation);
}

void Unlock::ShowPopup()
{
    MainGameScene::S()->Unlock->Set(frame->Position(), machine);
    Tutorial::Next(Tut::UnlockStation, 2);
}

void Unlock::Bind(Binder& binder)
{
    StationSign::Bind(binder);
    BIND(frame);
    BIND(price);
}

void Upgrade::ShowPopup()
{
    MainGameScene::S()->Upgrade->Set(frame->Position(), machine);
    Tutorial::Next(Tut::UpgradeStation, 1);
}

void Upgrade::Bind(Binder& binder)
{
    StationSign::Bind(binder);
    BIND(frame);
}

REGISTER_COMPONENT(Active);
REGISTER_COMPONENT(Unlock);
REGISTER_COMPONENT(Upgrade);
