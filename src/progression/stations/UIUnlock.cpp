/*
 * Fills the bubble of a closed station with its dish and price, and carries out the purchase. Set
 * must run before Unlock, which works on the station stored by Open and then moves the tutorials
 * on.
 */
#include "progression/stations/UIUnlock.h"

#include "core/app/DataManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/resources/ResourceManager.h"
#include "core/settings/UIRate.h"
#include "core/tutorial/Tutorial.h"
#include "core/types/DishType.h"
#include "core/widgets/UICurrency.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/stations/Machines.h"

UIUnlock::UIUnlock() : StationPopup(Tut::UnlockStation, 2) {}

void UIUnlock::Set(Vec2 position, Machines* station)
{
    Open(position, station);
    imgDish->sprite = LoadSprite("Upgrade", static_cast<DishType>(station->DishId()));
    currency->Set(CurrencyData(Utils::LevelCurrency(), station->NextCost()));
}

void UIUnlock::Unlock()
{
    if (!CheckPrice())
        return;

    UserSave* user = DataManager::Save->User();
    // NextCost is read while the station is still closed, so the player pays the price that Set
    // put on show.
    user->DecreaseCurrency(Utils::LevelCurrency(), machine->NextCost());
    machine->Unlock(false);
    Hide();
    user->Save();

    Tutorial::Next(Tut::UnlockStation, 3);
    Tutorial::Next(Tut::StaffReset, 1);
    Tutorial::Init(Tut::StaffButton);
    // The callback is registered before Init, so that it is in place when the rating step starts.
    Tutorial::RegisterInit(Tut::Rate, {this, &UIUnlock::AskForRating});
    Tutorial::Init(Tut::Rate);
    AudioManager::Play("Unlock_Machine");
}

void UIUnlock::AskForRating()
{
    MainGameScene::S()->Show<UIRate>();
}

void UIUnlock::Bind(Binder& binder)
{
    StationPopup::Bind(binder);
    BIND(imgDish);
    BIND(currency);
    BIND_ACTION(Unlock);
}

REGISTER_COMPONENT(UIUnlock);
