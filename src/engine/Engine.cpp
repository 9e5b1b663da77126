/*
 * Runs one frame as a fixed series of scene phases and scheduler segments, and passes pause and
 * quit on to the scene. Time moves first, so the whole frame works with the new time.
 */
#include "engine/Engine.h"

#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

void Engine::Frame(float realDelta)
{
    Scene& scene = *Scene::S();
    Scheduler& scheduler = *Scheduler::S();

    GameTime::Advance(realDelta);
    scene.StartNewComponents();
    Input::S()->Process();

    scheduler.Run(Segment::FixedUpdate);
    scene.Run(Phase::Update);
    scheduler.Run(Segment::Update);
    scheduler.Run(Segment::RealtimeUpdate);
    scheduler.Run(Segment::SlowUpdate);

    scene.Run(Phase::Move);
    scene.Run(Phase::Contact);
    Tween::StepAll();
    scene.Run(Phase::Animate);

    scheduler.Run(Segment::LateUpdate);
    scene.Run(Phase::Late);
    Canvas::AlignAll();
    scheduler.Run(Segment::EndOfFrame);
    scene.FinishFrame();
}

void Engine::SetPaused(bool value)
{
    // Setting the same value again notifies nobody.
    if (std::exchange(paused, value) != value)
        Scene::S()->NotifyPause(paused);
}

void Engine::Shutdown()
{
    // Also when already minimised: the game has run on since then.
    Scene::S()->NotifyPause(paused = true);
    // The quit is announced while the nodes still exist; `Shutdown` comes after it.
    Scene::S()->NotifyQuit();
    Scene::S()->Shutdown();
}
