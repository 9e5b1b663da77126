#pragma once

#include "core/base/TickData.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"
#include "restaurant/actors/HumanData.h"

class Human;
class NavAgent;

/// An actor's agent on the floor, which keeps its speed through a pause. It takes no orders while it is disabled.
class AIHuman : public Component
{
public:
    /// False while the actor is held by the finger.
    bool IsEnable() const;
    /// A unit vector, or zero.
    Vec2 DesiredVelocity() const;

    void Enable(bool value);
    void Play(bool playing);
    void SetSpeed(float value);
    void SetDestination(Vec2 point);
    void ResetPath();

    void Bind(Binder& binder) override;

private:
    Ref<NavAgent> agent;
    float old = 1;
    bool pause = false;
};

/// Walks an actor somewhere, facing the way it goes, and lets an idle worker stroll off to sleep.
class MoveHuman : public Component
{
public:
    /// Replaces any walk under way. `arrived` runs once; for a goal within reach, before this returns.
    void Move(Vec2 point, Callback arrived = {});
    /// The same, following the goal if it moves.
    void Move(Node* goal, Callback arrived = {});
    bool IsMove() const { return tick.IsValid(); }

    /// `Stop` holds the walk and the stroll; `Resume` carries on with whichever was under way.
    void Stop();
    void Resume();
    /// Ends the walk where the actor stands, without its callback.
    void Cancel();
    /// Ends the walk and stands, facing the point if there is one.
    void Idle(std::optional<Vec2> facing = {});

    /// Starts the stroll of a free worker.
    void Walk(HumanType type);
    void Sleep();
    /// Ends the stroll and the sleep.
    void WakeUp();

    /// The way to face when heading along a unit vector.
    static Direction Turn(Direction current, Vec2 heading);

    void Bind(Binder& binder) override;

private:
    void Start(Node* goal, Vec2 point, Callback arrived);
    void Step();
    void EndWalk();
    Routine Wander(HumanType type);

    Ref<Human> human;
    Prefab<> sleepPrb;
    TickData tick;
    /// From `Move` to the arrival, even while stopped.
    bool underWay = false;
    Vec2 end;
    Callback complete;
    Ref<Node> target;
    RoutineHandle walkHandle;
    PooledRef<Node> objSleep;
};
