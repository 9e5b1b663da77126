/*
 * Counts `t` down from `time` on a tick and draws the part gone as the ring's fill. The tick, the
 * delayed routine and direct calls all finish in `Complete()`, which halts both clocks and sets
 * `t` to idle before it calls back.
 */
#include "restaurant/widgets/UIProgress.h"

#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

void UIProgress::Set(float time, SharedSpeed speed, Callback complete, float baseSpeed)
{
    Set(baseSpeed, time);
    this->speed = std::move(speed);
    this->complete = std::move(complete);
    // Shown first: the bar may complete, and be hidden again, in its very first step.
    content->SetActive(true);
    Run();
}

void UIProgress::Set(float baseSpeed, float time)
{
    this->baseSpeed = baseSpeed;
    this->time = time;
}

void UIProgress::Run()
{
    // Any other value is the time left of a halted run, which goes on from there.
    if (t == idle)
        t = time;
    tick.RegisterTick({this, &UIProgress::Tick});
}

void UIProgress::Tick()
{
    // With 3 of 4 seconds left the ring is a quarter full; a bar without length shows full, and
    // nothing is divided by zero.
    imgValue->fillAmount = time > 0 ? 1 - t / time : 1;
    if (speed->Running)
        t -= speed->Value * GameTime::Delta() * baseSpeed;
    if (t <= 0)
        Complete();
}

void UIProgress::Stop()
{
    tick.RemoveTick();
    pending.Stop();
    complete = {};
}

void UIProgress::Hide()
{
    tick.RemoveTick();
    content->SetActive(false);
}

void UIProgress::Complete()
{
    // Copied because `Stop` clears `complete`, and called last, so that it may start the bar anew.
    const Callback done = complete;
    Stop();
    t = idle;
    imgValue->fillAmount = 1;
    done();
}

RoutineHandle UIProgress::Complete(float delay, Callback forceComplete)
{
    complete = {this, [own = complete, forceComplete] {
                    own();
                    forceComplete();
                }};
    pending.Stop();
    return pending = StartRoutine(this, CompleteAfter(delay));
}

Routine UIProgress::CompleteAfter(float delay)
{
    co_await Seconds(delay);
    Complete();
}

void UIProgress::Bind(Binder& binder)
{
    BIND(content);
    BIND(imgValue);
}

REGISTER_COMPONENT(UIProgress);
