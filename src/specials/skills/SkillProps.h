#pragma once

#include "core/base/TickData.h"
#include "core/loot/Payloads.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"

class Price;
class Skeleton;

/// An effect on somebody, which goes back to the pool when they leave the floor.
class SkillEffect : public Component
{
    void OnDisable() override;
};

/// A beam whose far end stays on its target.
class Lazer : public SkillEffect
{
public:
    /// It comes out of `start`, at the offset that the markup gives.
    void Set(Node* start, Node* target);

    void Bind(Binder& binder) override;

protected:
    Ref<Skeleton> sa;
    Ref<Node> target;

private:
    void Tick();

    Vec2 offset;
    Vec2 targetOffset;
    Ref<Node> start;
    TickData tick;
};

/// A flung noodle that brings back a coin.
class SilkSpiderman : public Lazer
{
public:
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnEvent(const std::string& clip, const std::string& event);

    Prefab<> effStealCoinPrb;
};

/// A coin press over a worker's head, which pays at every tap.
class SkillRickKid : public Component
{
public:
    void Set(double amount);
    void TakeCoin();
    /// Reports the taps.
    void Hide() const;

    void Bind(Binder& binder) override;

private:
    void Pay() const;
    void EffCoin() const;

    Prefab<Price> effDummy;
    Ref<Node> content;
    double value = 0;
    int tap = 0;
};

/// A box on the floor with a prize in it. It pays once: when it is opened, or when its time is up.
class GiftBoxSkill : public Component
{
public:
    void Set(Callback reward, const CurrencyData& prize, float timeExit, int special);
    void Open();

    void Bind(Binder& binder) override;

private:
    Routine Wait(float timeExit);
    void SpawnEff();

    Prefab<> EffGiftBox;
    Ref<Skeleton> sg;
    RoutineHandle handle;
    Callback callback;
    int id = 0;
    CurrencyData data;
};
