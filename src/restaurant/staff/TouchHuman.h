#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"

class Droppable;
class Human;
class LeanHuman;
class Selectable;
class Worker;

/// A worker in the player's hand: dropped on its like it merges, on the bin it leaves, elsewhere it goes back.
/// It wires itself to the `Selectable` and the `Droppable` of its node.
class TouchHuman : public Component
{
public:
    /// How far, squared, a worker must be carried from where it was picked up before it counts as dragged.
    static constexpr float dragStartSqrDistance = 0.01f;

    void OnSelect();
    void OnDrop(Node* target);
    void OnDropFailure();

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void WatchForDrag();
    void MergeInto(Worker* target);
    void RePosition();
    void EndDrag();

    Ref<Worker> worker;
    Ref<LeanHuman> lean;
    Ref<Selectable> select;
    Ref<Droppable> dropable;
    TickData tick{TimerType::SlowUpdate};
    /// Where it was picked up.
    Vec2 position;
};

/// A worker while any worker is dragged: a drop target if the two could merge, else out of the finger's reach.
class TouchHumanHandler : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnDragHuman(Human* dragged);
    void OnDeselectHuman();
    void Blur(bool faded);

    Ref<Worker> worker;
    Ref<LeanHuman> lean;
};
