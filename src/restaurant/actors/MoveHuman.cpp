/*
 * Walks an actor to a point or after a moving node by steering a navigation agent on each tick and
 * turning its velocity into a facing. `Start` stores the goal, `Resume` sets agent and tick going,
 * and `Step` re-aims, turns the actor and ends the walk on arrival. `Stop` holds a walk that
 * `Resume` can continue, while `EndWalk` forgets it. The stroll is a routine that waits, makes an
 * ordinary `Move` and ends in `Sleep`.
 */
#include "restaurant/actors/MoveHuman.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/SceneBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Human.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
/// Squared.
constexpr float arrivalDistance = 0.01f;
constexpr float wanderDelay = 0.5f;

Direction Quadrant(Vec2 way)
{
    // Zero counts as negative on both axes: (1, 0) gives IV and (0, 0) gives III.
    if (way.x > 0)
        return way.y > 0 ? Direction::I : Direction::IV;
    return way.y > 0 ? Direction::II : Direction::III;
}
} // namespace

bool AIHuman::IsEnable() const
{
    return agent->IsEnabled();
}

Vec2 AIHuman::DesiredVelocity() const
{
    return agent->DesiredVelocity().Normalized();
}

void AIHuman::Enable(bool value)
{
    agent->SetEnabled(value);
}

void AIHuman::Play(bool playing)
{
    if (!IsEnable())
        return;
    pause = !playing;
    agent->speed = playing ? old : 0;
}

void AIHuman::SetSpeed(float value)
{
    if (!IsEnable())
        return;
    // Kept even during a pause, so that `Play(true)` brings back the latest speed and not the one
    // from before the pause.
    old = value;
    if (!pause)
        agent->speed = value;
}

void AIHuman::SetDestination(Vec2 point)
{
    agent->SetDestination(point);
}

void AIHuman::ResetPath()
{
    agent->ResetPath();
}

void AIHuman::Bind(Binder& binder)
{
    BIND(agent);
}

void MoveHuman::Move(Vec2 point, Callback arrived)
{
    Start(nullptr, point, std::move(arrived));
}

void MoveHuman::Move(Node* goal, Callback arrived)
{
    Start(goal, goal->Position(), std::move(arrived));
}

void MoveHuman::Start(Node* goal, Vec2 point, Callback arrived)
{
    target = goal;
    end = point;
    complete = std::move(arrived);
    // Set before `Resume`, which registers the tick only for a walk under way. With the agent
    // disabled the goal just stays stored until a later `Resume`.
    underWay = true;
    Resume();
}

void MoveHuman::Stop()
{
    human->Ai()->Play(false);
    tick.RemoveTick();
    walkHandle.Pause();
}

void MoveHuman::Resume()
{
    AIHuman* ai = human->Ai();
    // A chef can be given its next job while the finger holds it; it sets off when it is put down.
    if (!ai->IsEnable())
        return;
    ai->Play(true);
    ai->SetSpeed(human->Data()->MoveSpeed->Value);
    walkHandle.Resume();
    if (underWay)
        tick.RegisterTick({this, &MoveHuman::Step});
}

void MoveHuman::Step()
{
    if (target)
        end = target->Position();
    AIHuman* ai = human->Ai();
    ai->SetDestination(end);
    if (const Vec2 heading = ai->DesiredVelocity(); heading != Vec2{})
        human->Set(HumanStatus::Move, Turn(human->Data()->Direction, heading));
    // Both sides are squared, so 0.01 means within 0.1 units of the goal.
    if ((end - human->Position()).SqrLength() > arrivalDistance)
        return;

    // Copied because `Cancel` empties `complete`, and run last because the callback may start the
    // next walk, which `Cancel` would wipe out.
    const Callback arrived = complete;
    human->SetPosition(end);
    Cancel();
    arrived();
}

Direction MoveHuman::Turn(Direction current, Vec2 heading)
{
    const bool nearlyVertical = std::abs(heading.y) > 0.98f && std::abs(heading.x) <= 0.1f;
    const bool keeps = nearlyVertical && (heading.y > 0) == (MirrorSign(current) > 0);
    return keeps ? current : Quadrant(heading);
}

void MoveHuman::EndWalk()
{
    underWay = false;
    target = nullptr;
    complete = {};
    tick.RemoveTick();
    human->Ai()->ResetPath();
}

void MoveHuman::Cancel()
{
    EndWalk();
    if (human->Data()->Status == HumanStatus::Move)
        human->Set(HumanStatus::Idle, human->Data()->Direction);
}

void MoveHuman::Idle(std::optional<Vec2> facing)
{
    Stop();
    EndWalk();
    human->Set(HumanStatus::Idle, facing ? Quadrant(*facing - human->Position()) : human->Data()->Direction);
}

void MoveHuman::Walk(HumanType type)
{
    walkHandle.Stop();
    walkHandle = StartRoutine(this, Wander(type));
}

Routine MoveHuman::Wander(HumanType type)
{
    co_await Seconds(wanderDelay);
    Move(MainGameManager::S()->Human->GetRandomWalk(human->Position(), type), {this, &MoveHuman::Sleep});
}

void MoveHuman::Sleep()
{
    human->Set(HumanStatus::Sleep, human->Data()->Direction);
    // A worker can be put to sleep twice without waking, and keeps its one marker.
    if (!objSleep)
        objSleep = PoolManager::Spawn(sleepPrb, GetNode());
}

void MoveHuman::WakeUp()
{
    walkHandle.Stop();
    objSleep.Despawn();
}

void MoveHuman::Bind(Binder& binder)
{
    BIND(human);
    BIND(sleepPrb);
}

REGISTER_COMPONENT(AIHuman);
REGISTER_COMPONENT(MoveHuman);
