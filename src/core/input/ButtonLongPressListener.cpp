/*
 * Runs a callback on a press and repeats it at shrinking waits until the finger lifts, the
 * component is disabled or the condition fails. The step variant hooks into each repeat through
 * iAction, sums the waits and runs a second callback whenever the sum reaches timePress.
 */
#include "core/input/ButtonLongPressListener.h"

#include "engine/markup/Binder.h"

#include <cmath>

void ButtonLongPressListener::SetTime(Vec2 interval, float step)
{
    delay = interval;
    decrease = step;
}

void ButtonLongPressListener::Set(Callback repeated, Delegate<bool()> allowed)
{
    action = std::move(repeated);
    condition = std::move(allowed);
}

void ButtonLongPressListener::OnPointerDown(const PointerEvent&)
{
    second = delay.y;
    handle.Stop();
    handle = StartRoutine(this, Repeat());
    // The very first action may close the popup, before there was a handle to stop.
    if (!IsActiveAndEnabled())
        handle.Stop();
}

Routine ButtonLongPressListener::Repeat()
{
    while (action && condition())
    {
        iAction();
        // The decrease comes before the wait: with the defaults the first wait is 0.145 s, and
        // about the twentieth reaches the floor of 0.05 s.
        second = std::max(delay.x, second - decrease);
        co_await Seconds(second);
    }
}

void ButtonLongPressListener::Bind(Binder& binder)
{
    BIND(delay);
    BIND(decrease);
}

void ButtonLongPressStepListener::Step(Callback step, Delegate<bool()> allowed)
{
    actionStep = std::move(step);
    conditionStep = std::move(allowed);
}

void ButtonLongPressStepListener::OnPointerDown(const PointerEvent& pointer)
{
    // Must precede the base call, which runs the first iAction at once and already adds to t.
    t = 0;
    ButtonLongPressListener::OnPointerDown(pointer);
}

void ButtonLongPressStepListener::iAction()
{
    ButtonLongPressListener::iAction();
    // Repeat shrinks the wait only after iAction, so this adds the wait just finished, or delay.y
    // on the first action.
    t += Micros(second);
    if (t < Micros(timePress))
        return;
    t = 0;
    if (actionStep && conditionStep())
        actionStep();
}

std::int64_t ButtonLongPressStepListener::Micros(float seconds)
{
    return std::llround(static_cast<double>(seconds) * 1e6);
}

void ButtonLongPressStepListener::Bind(Binder& binder)
{
    ButtonLongPressListener::Bind(binder);
    BIND(timePress);
}

REGISTER_COMPONENT(ButtonLongPressListener);
REGISTER_COMPONENT(ButtonLongPressStepListener);
