#pragma once

#include "platform/PerRun.h"

/// Runs the frames of one run. It neither draws nor reads a clock: time comes in from outside.
class Engine : public PerRun<Engine>
{
public:
    /// Input, hooks, routines, movement, animation; then destruction and any scene swap.
    void Frame(float realDelta);

    /// The window was minimised or restored. The game keeps running.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Pauses, tells everyone of the quit, and destroys all nodes. Call it before the `RunScope` ends.
    void Shutdown();

    /// Asks whoever runs the frames to stop.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// What the game asks of its window.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    bool paused = false;
    bool quitRequested = false;
};
