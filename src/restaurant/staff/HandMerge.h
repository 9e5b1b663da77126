#pragma once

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

    Prefab<Vorn::Tutorial::Hand> handObj;
    PooledRef<Vorn::Tutorial::Hand> hand;
    /// The hint line that says what the glide means is ours to take down.
    bool saysIt = false;
    /// Once set, it stays set for the scene.
    RoutineHandle handle;
};
