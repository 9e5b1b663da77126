/*
 * Turns what the player does on the side map into reached missions of the pass, and decides when
 * two badges are lit. Set prepares the farm record and, in Universe mode, subscribes to dishes
 * being opened and machines being upgraded. Both handlers pass matching mission ids to Complete,
 * which saves the mission and raises evtCompleteUniverse. The reward badge listens to that event
 * and reads the same record again, while the welcome badge depends on the icon's tutorial alone.
 */
#include "events/universe/UIIconEventUniverse.h"

#include "core/app/GameManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "events/universe/UIEventUniverse.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"

void UIIconEventUniverse::Set()
{
    // The hub prepares the record only while the race is open, and the pass outlasts the race.
    DataManager::Save->Farm()->Init();
    if (GameManager::S()->Mode == GameMode::Universe)
    {
        Channels::S()->evtOpenDish.AddListener({this, &UIIconEventUniverse::OnOpenDish});
        Channels::S()->evtUpgradeMachine.AddListener({this, &UIIconEventUniverse::OnUpgradeMachine});
    }
    UIIconEventItem::Set();
}

void UIIconEventUniverse::OnClick()
{
    Tutorial::Init(Tut::UniverseIcon);
    Tutorial::Next(Tut::UniverseIcon, 1);
    MainGameScene::S()->Show<UIEventUniverse>();
}

void UIIconEventUniverse::OnOpenDish(int dish)
{
    const UniverseTable* table = DataManager::Base->UniverseTable();
    // The loop goes on after a match, since more than one mission may name the same dish.
    for (const int id : table->GetTypes(EventCompleteType::Unlock))
        if (static_cast<int>(table->Dictionary.At(id).Complete.Dish) == dish)
            Complete(id);
}

void UIIconEventUniverse::OnUpgradeMachine(const MachineData& station)
{
    const UniverseTable* table = DataManager::Base->UniverseTable();
    for (const int id : table->GetTypes(EventCompleteType::Upgrade))
    {
        const CompleteEventData& goal = table->Dictionary.At(id).Complete;
        // The goal's level is one above the station's: station.Level 4 meets a goal of 5.
        if (static_cast<int>(goal.Dish) == station.Dish.Id && goal.Level == station.Level + 1)
            Complete(id);
    }
    // All may be null. Its goal covers the whole set of machines, so it is checked after any
    // upgrade, whichever station was raised.
    if (table->All && DictionaryMachine::S()->CheckAllMachine(table->All->Complete.Level))
        Complete(table->All->Id);
}

void UIIconEventUniverse::Complete(int id)
{
    FarmSave* save = DataManager::Save->Farm();
    MissionFarmSave& mission = *save->DicMission.At(id);
    // The handlers can name a mission again, so a reached one leaves here before it is saved and
    // announced twice.
    if (mission.IsReached())
        return;
    mission.OpenMission();
    save->Save();
    Channels::S()->evtCompleteUniverse.Raise(id);
}

void UINotiRewardUniverse::OnWake()
{
    Channels::S()->evtLootRewardUniverse.AddListener({this, &UINoti::UpdateNoti});
    Channels::S()->evtCompleteUniverse.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiRewardUniverse::HasNoti()
{
    const FarmSave* save = DataManager::Save->Farm();
    for (const int id : UIEventUniverse::Steps())
    {
        const MissionFarmSave& mission = *save->DicMission.At(id);
        // With the Normal reward taken, a reached mission still lights the badge if the premium
        // pass is bought and its Premium reward is not taken.
        if (mission.IsReached() && (!mission.Normal || (save->BoughtPremium && !mission.Premium)))
            return true;
    }
    return false;
}

void UINotiWellComeUniverse::OnWake()
{
    RegisterListener(EventID::CompleteTutorial, {this, &UINotiWellComeUniverse::OnCompleteTutorial});
}

bool UINotiWellComeUniverse::HasNoti()
{
    return !Tutorial::IsComplete(Tut::UniverseIcon);
}

void UINotiWellComeUniverse::OnCompleteTutorial(int tut)
{
    if (tut == Tut::UniverseIcon)
        UpdateNoti();
}

REGISTER_COMPONENT(UIIconEventUniverse);
REGISTER_COMPONENT(UINotiRewardUniverse);
REGISTER_COMPONENT(UINotiWellComeUniverse);
