#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/Hand.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

/// Slides a hand between two staff members who could merge: once in a level, and only the first few times.
class HandMerge : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void CheckMergeHand();
    Routine ShowLater();

    void HideHand();
    /// Shows the hint line while no popup is open, which it would cover, and no lesson has a line of its own.
    void KeepWordsClear();

    Prefab<Vorn::Tutorial::Hand> handObj;
    PooledRef<Vorn::Tutorial::Hand> hand;
    /// Whether the hint line that says what the glide means is up, and ours to take down.
    bool saysIt = false;
    TickData words;
    /// Once set, it stays set for the scene.
    RoutineHandle handle;
};
