/*
 * Holds a hired worker's kind until the box is opened, then swaps the box for the worker. `OnWake`
 * registers the lesson callbacks, `Set` offers the lessons once the kind is known, and `Open`
 * updates the roster, places the worker and returns the box to the pool.
 */
#include "restaurant/staff/GiftBox.h"

#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "platform/Random.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/staff/HumanManager.h"

void GiftBox::OnWake()
{
    Tutorial::RegisterInit(Tut::GiftBox, {this, &GiftBox::ShowHand});
    Tutorial::RegisterInit(Tut::SecondGiftBox, {this, &GiftBox::ShowHandAtLessonSpot});
}

void GiftBox::ShowHand()
{
    // A box that waits in the pool is still registered.
    if (!IsActiveAndEnabled())
        return;
    Tutorial::PointOnFloor(GetNode());
    Tutorial::ShowText("Tutorial/Click to appear staff");
}

void GiftBox::ShowHandAtLessonSpot()
{
    // The move comes before the hand, which then points at the new place.
    if (IsActiveAndEnabled())
        GetNode()->Parent()->SetPosition(DataManager::Live->GameConfig.PosGift);
    ShowHand();
}

void GiftBox::Set(HumanType kind)
{
    type = kind;
    Tutorial::Init(Tut::SecondGiftBox);
    Tutorial::Init(Tut::GiftBox);
}

void GiftBox::Open()
{
    HumanManager* manager = MainGameManager::S()->Human;
    HumansSave* roster = DataManager::Save->Human();
    // First: hiring writes the roster, which must never hold both the worker and its box.
    roster->ReduceGiftBox(type);

    Worker* worker = manager->SpawnWorker(type);
    // A stat of 0.25 makes about one box in four lucky; at 0 the comparison never holds. With a
    // hiring level of 3 and a bonus of 2, a lucky worker starts at 5.
    const bool lucky = Random::Range(0.0f, 1.0f) < DictionaryStat::S()->Get(Stat::SpawnHighLevel);
    worker->SetLevel(roster->Level.Get(type) + (lucky ? DataManager::Live->GameConfig.SpawnHighLevel : 0));
    // `SpawnWorker` chose a random spawn point, so the worker is brought to the box.
    worker->TelePort(Position());
    PoolManager::Spawn(EffGiftBox)->SetPosition(Position());

    Tutorial::Next(Tut::SecondGiftBox, 1);
    Tutorial::Next(Tut::GiftBox, 1);
    // This counts the staff, so it must follow the hire.
    manager->CheckTutorial7();
    PostEvent(EventID::OpenGiftBox, worker);
    PoolManager::Despawn(this);
    roster->Save();
}

void GiftBox::Bind(Binder& binder)
{
    BIND(EffGiftBox);
    BIND_ACTION(Open);
}

REGISTER_COMPONENT(GiftBox);
