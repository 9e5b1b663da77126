#pragma once

#include "engine/scene/ObjectPool.h"
#include "restaurant/stations/Machine.h"

class PositionCookA;

/// An appliance that shows one more thing while it works.
class MachineWithEffect : public Machine
{
public:
    void Idle() override;
    void Atk() override;
    void Bind(Binder& binder) override;

protected:
    Ref<Node> objEff;
};

class MachineHoney : public MachineWithEffect
{
};

/// Its effect is steam, which markup calls `objSmoke`.
class MachineRamen : public MachineWithEffect
{
public:
    void Bind(Binder& binder) override;
};

class MachineSpaghetti : public MachineRamen
{
};

/// A tank in which each spot has a catch of its own: the clips are named after the spot's skin.
class MachineFish : public MachineWithEffect
{
public:
    void Idle() override { Play("_Idle", false); }
    void Atk() override { Play("_Atk", true); }

private:
    void Play(const char* suffix, bool working);
};

/// Wears its spot's skin.
class MachineOrange : public Machine
{
public:
    void Set(PositionCook* spot) override;
};

/// Winds up once before it works.
class Rod : public Machine
{
public:
    void Set(PositionCook* spot) override;
    void Atk() override;

private:
    void OnClipCompleted(const std::string& clip);
};

/// A plant that is watered while its crop grows.
class Tree : public Rod
{
public:
    void Atk() override;
    void Complete() override;
    void Bind(Binder& binder) override;

private:
    Prefab<> effWaterPrb;
    PooledRef<Node> effWater;
};

/// Roams its pen while it is not being tended.
class Animal : public Machine
{
public:
    void Set(PositionCook* spot) override;
    /// Sets off on another walk.
    void Idle() override;
    void Atk() override;
    /// Rests between two walks.
    void Stop() { Machine::Idle(); }
    /// Faces the way that it walks.
    void SetDirection(float velocityX);

private:
    Ref<PositionCookA> cookF;
};
