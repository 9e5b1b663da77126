/*
 * Moves the running level forward by changing the save records and the live objects side by side,
 * so that the two agree without a reload. BuyEverything starts with OpenStations, and RaiseStaff
 * works out its level from the stations that are open, so the stations come before it.
 * GiveCollection and CastSpecial need workers on the floor, which HireFullStaff brings in.
 * Everything is reached through the level's singletons, so a level must be in play.
 */
#include "script/Staging.h"

#include "core/loot/Payloads.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/UpgradeManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/GiftBox.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/staff/MergeCap.h"
#include "restaurant/stations/Machines.h"

void Staging::OpenStations(int stationLevel)
{
    for (int dish : DataManager::Base->Zone.Level()->Machine.Keys())
    {
        Machines* station = DictionaryMachine::S()->Get(dish);
        if (!station->IsOpen())
            station->Unlock(false);
        // Stops at the requested level or at the station's maximum, whichever comes first; with 0,
        // a fresh station is merely unlocked.
        while (station->Data()->Level < stationLevel && !station->IsMaxLevel())
        {
            station->Save()->LevelUp();
            station->Upgrade(true);
        }
    }
    DataManager::Save->Machine()->Save();
}

void Staging::BuyEverything(int stationLevel)
{
    OpenStations(stationLevel);
    UpgradesSave* upgrades = DataManager::Save->Upgrade();
    upgrades->Init();
    for (int index = 0; index < std::ssize(upgrades->Bought); ++index)
    {
        // Skipped so that an upgrade bought in play is not carried out a second time.
        if (upgrades->Bought.at(index))
            continue;
        upgrades->Buy(index);
        MainGameManager::S()->Upgrade->Upgrade(index, false);
    }
}

void Staging::OfferHelper()
{
    if (Node* helper = MainGameScene::S()->Main->GetNode()->Find("btnHelper"))
        helper->SetActive(true);
}

void Staging::HireFullStaff()
{
    // The roster counts a box as it is spawned, which lets CheckFull end the loop before the boxes
    // are opened.
    HumansSave* roster = DataManager::Save->Human();
    for (HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
        for (; !roster->CheckFull(kind); roster->IncreaGiftBox(kind))
            MainGameManager::S()->Human->SpawBox(kind);
    for (GiftBox* box : Scene::S()->World()->GetAllInChildren<GiftBox>())
        box->Open();
}

void Staging::RaiseStaff()
{
    const LevelEntity& level = *DataManager::Base->Zone.Level();
    MergeCap cap(level);
    for (int dish : level.Machine.Keys())
        if (DictionaryMachine::S()->Get(dish)->IsOpen())
            cap.Open(dish);
    // Climbs to the first level that the cap refuses: with 0, 1 and 2 allowed, top ends at 3.
    int top = 0;
    while (cap.Allows(top))
        ++top;
    for (HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
        DictionaryWorker::S()->Recruit(kind, top);
}

void Staging::GiveCollection(bool chests)
{
    DatasaveManager& save = *DataManager::Save;
    SpecialSave* specials = save.Special();
    // Each reward gains at most one star.
    for (int round = 0; round < 3; ++round)
        for (const int id : DataManager::Base->Special.Dictionary.Keys())
            specials->ReciveReward({id, 20});
    for (const int id : DataManager::Base->Special.Dictionary.Keys())
    {
        // A negative slot means that none is blank; the specials left over stay as cards.
        const int slot = specials->FindBlank();
        if (slot < 0)
            break;
        // One already at work is passed over, and the blank slot goes to the next id.
        if (DictionaryWorker::S()->IsExistSpecial(id))
            continue;
        MainGameManager::S()->Human->UseSpecial(id);
        specials->AddRend(slot, id);
    }
    specials->Save();

    for (const ChestType type : EnumValues<ChestType>())
        if (chests && type != ChestType::None)
            save.Chest()->ReciveReward({type, 2});
    for (const int id : DataManager::Base->Equipment.Dictionary.Keys())
        save.Collection()->ReciveReward(EquipmentData(id, 3));
}

Worker* Staging::CastSpecial(int id, int stars, HumanType kind)
{
    // Evolution is given just the id, so the level and the stars are written to the save card
    // before it.
    HumanSave& card = *DataManager::Save->Special()->Dictionary.At(id);
    card.Level = 0;
    card.Star = stars;
    Worker* worker =
        DictionaryWorker::S()->First([=](Worker* w) { return w->Data()->Type == kind && !w->IsSpecial(); });
    worker->Evolution(id);
    return worker;
}
