/*
 * Runs a cooking spot from its station's assignment to the finished portion. `Set` must come
 * before `Unlock`, which builds the visual and offers the spot; `Cooking` then starts the bar, and
 * either `CookingComplete` frees the spot or `Stop` leaves it held. The animal variant also loops
 * through `Move`, `Walk`, `Arrive` and `Rest`, with a tick driving the walk and a routine timing
 * the rest.
 */
#include "restaurant/floor/PositionCook.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "engine/input/FloorTouch.h"
#include "engine/markup/Binder.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/actors/Human.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/stations/MachineVariants.h"
#include "restaurant/widgets/UIProgress.h"

void PositionCook::Set(Machines* station)
{
    main = station;
    PosMachine->GetNode()->Get<Selectable>()->onTap.AddListener({station, &Machines::OnClick});
    RegisterListener(EventID::ChangeStat, {this, &PositionCook::OnChangeStat});
}

void PositionCook::Unlock(bool force)
{
    Open = true;
    machine = ResourceManager::S()->LoadMachine(main->DishId()).Instantiate(PosMachine->GetNode());
    machine->Set(this);
    PosMachine->SetActive(true);
    machine->Unlock(force);
    // Offered once the visual is in place, since `Cooking` uses it without a check.
    CollectionPositionCook::S()->AddFree(this);
    PostEvent(EventID::UnlockPositionCook, this);
}

void PositionCook::Cooking(SharedSpeed speed, ::Human* cook, Callback complete)
{
    human = cook;
    machine->Atk();
    // The price is brought up to date before the copy is made, so the portion starts at the
    // current worth. `IncreaseProfit` later changes this copy, not the station's dish.
    main->Data()->UpdatePrice();
    current = Dish()->Clone();
    // The bar goes last: a very short one completes at once, and the cook then takes the dish.
    progress->Set(main->Data()->GetCookingTime(), std::move(speed), std::move(complete), CalculatorSpeed());
}

void PositionCook::CookingComplete()
{
    progress->Hide();
    CollectionPositionCook::S()->AddFree(this);
    machine->Complete();
    // Whoever takes the dish must fetch `Current` before this call, which lets go of it.
    current = nullptr;
}

void PositionCook::Stop()
{
    machine->Idle();
    // `current` is kept and the spot is not added to the free ones.
    progress->Stop();
}

void PositionCook::IncreaseProfit(float value)
{
    if (current)
        current->IncreaseProfit(value);
}

float PositionCook::CalculatorSpeed()
{
    // The two factors multiply: 2 and 1.5 give 3.
    return DictionaryStat::S()->Get(Stat::SpeedUp) * DictionaryStat::S()->Get(Stat::MachineSpeed);
}

Human* PositionCook::Human() const
{
    return human;
}

const DishData* PositionCook::Dish() const
{
    return &main->Data()->Dish;
}

void PositionCook::OnChangeStat(Stat stat)
{
    // An idle bar needs no update, because `Cooking` reads the speed afresh.
    if ((stat == Stat::MachineSpeed || stat == Stat::SpeedUp) && progress->Running())
        progress->Set(CalculatorSpeed(), main->Data()->GetCookingTime());
}

void PositionCook::Bind(Binder& binder)
{
    PositionNode::Bind(binder);
    BIND(progress);
    BIND(skin);
    BIND(PosChef);
    BIND(PosMachine);
    // `Set` uses the `Selectable` unchecked, so its absence is reported here.
    if (!PosMachine->GetNode()->Get<Selectable>())
        binder.Fail("PosMachine needs a Selectable");
}

void PositionCookA::Set(Machines* station)
{
    PositionCook::Set(station);
    // Null for any other kind of station, while `Move` relies on it.
    mainF = dynamic_cast<MachinesF*>(station);
    agent->speed = DataManager::Live->GameConfig.SpeedAnimal;
    // Lets a `StopMove` before the first `Move` warp the animal to where it already is.
    end = Position();
}

void PositionCookA::Move()
{
    if (!animal)
    {
        // Looked up on the first move, as the visual exists only after `Unlock`.
        animal = dynamic_cast<Animal*>(machine.Get());
        agent->SetEnabled(true);
    }
    // A cook who is called away on the way here sets off an animal that may be resting.
    hanldeWait.Stop();
    end = mainF->GetRandomPosition();
    agent->SetDestination(end);
    tick.RegisterTick({this, &PositionCookA::Walk});
}

void PositionCookA::StopMove()
{
    // Ends a rest as well, so its `Idle` call does not come while a cook is at work.
    hanldeWait.Stop();
    Arrive();
}

void PositionCookA::Walk()
{
    constexpr float nearEnough = 0.1f;
    animal->SetDirection(agent->DesiredVelocity().x);
    if (Distance(Position(), end) > nearEnough)
        return;
    // Removing the tick keeps the next frame from starting another rest, and the warp closes the
    // last 0.1 of the way.
    Arrive();
    hanldeWait = StartRoutine(this, Rest());
}

void PositionCookA::Arrive()
{
    tick.RemoveTick();
    agent->Warp(end);
}

Routine PositionCookA::Rest()
{
    animal->Stop();
    co_await Seconds(Helper::RandomValue(DataManager::Live->GameConfig.WaitAnimal));
    animal->Idle();
}

void PositionCookA::Bind(Binder& binder)
{
    PositionCook::Bind(binder);
    BIND(agent);
}

REGISTER_COMPONENT(PositionCook);
REGISTER_COMPONENT(PositionCookA);
