#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

/// Destroys its node, or hands it back to the pool, after a wait in game time.
class AutoDestroyObject : public Component
{
public:
    float Exit() const { return exit; }
    /// A running wait keeps its end.
    void Set(float seconds) { exit = seconds; }
    /// Starts the wait anew.
    void AutoDestroy();
    /// Removes the node now, if a wait was started and has not removed it yet.
    void ForceDestroy();

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override { handle.Stop(); }

private:
    Routine Wait();

    /// Starts the wait whenever the node becomes active.
    bool enable = false;
    bool pool = false;
    float exit = 10;
    RoutineHandle handle;
};
