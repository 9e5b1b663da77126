#pragma once

#include "engine/base/Event.h"
#include "engine/scene/ObjectPool.h"
#include "platform/OrderedMap.h"

class Collider;
class Human;

/// An actor's body: what the finger touches, and what sets off the floor's trigger zones.
class ColliderHuman : public Component
{
public:
    void Enable(bool value);
    /// Whether it has come in through the door.
    bool IsInside() const { return isInside; }

    /// The action runs whenever the actor enters a zone whose id begins with `name`.
    void RegisterTrigger(const std::string& name, Callback action);
    void RemoveTrigger(const std::string& name, const Callback& action);

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnDisable() override { isInside = false; }

private:
    void OnTriggerEnter(Node* zone);

    Ref<Collider> cl;
    OrderedMap<std::string, Event<>> triggers;
    bool isInside = false;
};

/// Shows that the speed-up booster is on: a marker at the actor's feet and a quicker step.
class SpeedUpHuman : public Component
{
public:
    void Check();
    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { objSpeed.Despawn(); }

private:
    Ref<Human> human;
    Prefab<> speedUpPrb;
    PooledRef<Node> objSpeed;
};
