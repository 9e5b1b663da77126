/*
 * Steps an image's fill towards a stored target on every update, or sets it at once when the
 * change is not animated.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

void ProgressBar::Bind(Binder& binder)
{
    BIND(bar);
    BIND(speed);
}

void ProgressBar::SetValue(float fraction, bool animated)
{
    value = Clamp01(fraction);
    if (!animated)
        bar->fillAmount = value;
}

void ProgressBar::OnUpdate()
{
    const float step = speed * GameTime::RealDelta();
    // Limiting the target to one step either way lands exactly on it: with a step of 0.03, a fill
    // of 0.50 heading for 0.51 stops at 0.51.
    bar->fillAmount = std::clamp(value, bar->fillAmount - step, bar->fillAmount + step);
}

REGISTER_COMPONENT(ProgressBar);
