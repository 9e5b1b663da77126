/*
 * Registers the level's stations on waking, then replays the bought upgrades when the game starts.
 * A new purchase and a replay share Upgrade, and `force` tells them apart: effects on stations and
 * floor are applied again, while staff changes, which the save keeps, are not. OpenData names the
 * nodes that one area switches on.
 */
#include "progression/level/UpgradeManager.h"

#include "core/app/DataManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/stations/Machines.h"

void OpenData::Bind(Binder& binder)
{
    BIND(Item);
}

REGISTER_COMPONENT(OpenData);

void UpgradeManager::OnWake()
{
    DictionaryMachine* machines = DictionaryMachine::S();
    // Empties the shared table before this level's stations go in; children without a Machines
    // component are passed over.
    machines->Clear();
    for (Node* child : GetNode()->Children())
        if (Machines* station = child->Get<Machines>())
            machines->Add(station->DishId(), station);
    RegisterListener(EventID::StartGame, {this, &UpgradeManager::OnStartGame});
}

void UpgradeManager::OnStartGame()
{
    DictionaryMachine::S()->Set();
    const std::vector<bool>& bought = DataManager::Save->Upgrade()->Bought;
    // The index into Bought is also the index into the level's upgrade list, so reordering that
    // list would replay the wrong upgrades for existing saves.
    for (int index = 0; index < std::ssize(bought); ++index)
        if (bought[index])
            Upgrade(index, true);
}

void UpgradeManager::Upgrade(int index, bool force)
{
    const UpgradeEntity& upgrade = DataManager::Base->Zone.Level()->Upgrade.at(index);
    const float value = static_cast<float>(upgrade.Value);
    DictionaryMachine* machines = DictionaryMachine::S();
    switch (upgrade.Type)
    {
    case UpgradeType::Profit:
        machines->Profit(upgrade.DescValue(), value);
        break;
    case UpgradeType::AllProfit:
        machines->Profit(value);
        break;
    case UpgradeType::CookingTime:
        // Turns a percentage cut in time into a speed factor: 20 gives 100 / 80 = 1.25, and 50
        // gives 2. The value has to stay below 100, where the divisor reaches zero.
        machines->CookingTime(upgrade.DescValue(), 100 / (100 - value));
        break;
    case UpgradeType::Human:
        // Value is a head count here, so 3 makes room three times.
        for (int i = 0; i < upgrade.Value; ++i)
            MakeRoomFor(std::get<HumanType>(upgrade.Desc), force);
        break;
    case UpgradeType::Recruit:
        if (!force)
            DictionaryWorker::S()->Recruit(std::get<HumanType>(upgrade.Desc), upgrade.Value);
        break;
    case UpgradeType::Open:
        OpenArea(upgrade.Value);
        break;
    }
}

void UpgradeManager::MakeRoomFor(HumanType type, bool force)
{
    // Places for customers and cars are opened on a replay too. For staff the slot and the gift
    // box are in the save, so repeating them at each start would keep adding more.
    if (type == HumanType::Customer)
        CollectionPositionDinner::S()->Open();
    else if (type == HumanType::Car)
        CollectionPositionDinner::S()->OpenCar();
    else if (!force)
    {
        HumansSave* staff = DataManager::Save->Human();
        Channels::S()->evtIncreaseSlotHuman.Raise(type);
        staff->IncreaseSlot(type, 1);
        MainGameManager::S()->Human->SpawBox(type);
        staff->IncreaGiftBox(type);
        staff->Save();
    }
}

void UpgradeManager::OpenArea(int index)
{
    for (Node* item : opens.at(index)->Item)
        item->SetActive(true);
}

void UpgradeManager::Bind(Binder& binder)
{
    // A level without areas leaves the list empty, and AreaCount is then 0. OpenArea throws on an
    // index outside the list.
    BIND_OPTIONAL(opens);
}

REGISTER_COMPONENT(UpgradeManager);
