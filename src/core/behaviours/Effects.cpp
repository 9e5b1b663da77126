/*
 * Small visual components that are set up, and mostly triggered, from markup. The two flash
 * components share the Fill routine, which shows a colour and hides it after a wait. VibrateObject
 * and BlurSprites store the resting look in OnWake and work out each change from that, so repeated
 * calls do not add up.
 */
#include "core/behaviours/Effects.h"

#include "engine/draw/Particles.h"
#include "engine/markup/Binder.h"

namespace
{
constexpr float instant = 0.05f;

Routine Fill(Ref<Graphic> graphic, Color color, float seconds)
{
    graphic->flash = color;
    co_await Seconds(seconds);
    // The picture may have been destroyed during the wait, hence the test. Clearing the alpha
    // alone is enough to hide the fill.
    if (graphic)
        graphic->flash.a = 0;
}
} // namespace

void FlashSprite::Flash()
{
    handle.Stop();
    handle = StartRoutine(this, Fill(graphic, flash, instant));
}

void FlashSprite::Bind(Binder& binder)
{
    binder.Field("flashColor", flash);
    BIND(graphic);
    BIND_ACTION(Flash);
}

void FlashSkeletonAnimation::Flash(float time, Color color)
{
    // No handle is kept, so a new flash does not stop an earlier one; each clears the fill when
    // its own time is up.
    StartRoutine(this, Fill(graphic, color, time));
}

void FlashSkeletonAnimation::Bind(Binder& binder)
{
    BIND(graphic);
}

void VibrateObject::OnWake()
{
    rotation = GetNode()->Rotation();
}

void VibrateObject::Vibrate()
{
    handle.Stop();
    handle = StartRoutine(this, Lean());
}

Routine VibrateObject::Lean()
{
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step)
    {
        // Measured from the stored rotation: 0.5 degrees at step 1, 5 degrees at step 10, with
        // 0.005 seconds between steps. A restart halfway therefore begins from rest again.
        GetNode()->SetRotation(rotation + 0.5f * static_cast<float>(step));
        co_await Seconds(instant / steps);
    }
    GetNode()->SetRotation(rotation);
}

void VibrateObject::Bind(Binder& binder)
{
    BIND_ACTION(Vibrate);
}

void BlurSprites::OnWake()
{
    for (const Graphic* graphic : srs)
        colors.push_back(graphic->color);
}

// Scales the stored alpha, not the current one: 0.8 becomes 0.4 however often OnBlur is called,
// and OffBlur brings back 0.8. The whole colour is written, so a tint applied after OnWake is
// lost.
void BlurSprites::Fade(float factor)
{
    for (size_t i = 0; i < colors.size(); ++i)
        srs[i]->color = colors[i].WithAlpha(colors[i].a * factor);
}

void BlurSprites::Bind(Binder& binder)
{
    BIND(srs);
    BIND_ACTION(OnBlur);
    BIND_ACTION(OffBlur);
}

void ClearParticleSystem::OnEnable()
{
    if (enable)
        ps->Clear();
}

void ClearParticleSystem::OnDisable()
{
    // The particles may already be gone when the node shuts down, so `ps` is tested here.
    if (disable && ps)
        ps->Clear();
}

void ClearParticleSystem::Bind(Binder& binder)
{
    BIND(ps);
    BIND(enable);
    BIND(disable);
}

void OnEnableObject::Bind(Binder& binder)
{
    BIND(Action);
}

void ToggleObject::Toggle()
{
    SetActive(!GetNode()->IsActive());
}

void ToggleObject::Bind(Binder& binder)
{
    BIND_ACTION(Toggle);
}

REGISTER_COMPONENT(FlashSprite);
REGISTER_COMPONENT(FlashSkeletonAnimation);
REGISTER_COMPONENT(VibrateObject);
REGISTER_COMPONENT(BlurSprites);
REGISTER_COMPONENT(ClearParticleSystem);
REGISTER_COMPONENT(OnEnableObject);
REGISTER_COMPONENT(ToggleObject);
