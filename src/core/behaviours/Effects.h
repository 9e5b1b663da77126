#pragma once

#include "engine/base/Event.h"
#include "engine/draw/Graphic.h"
#include "engine/time/Routine.h"

class Particles;

/// Fills the picture on its node with a colour for an instant.
class FlashSprite : public Component
{
public:
    void Flash();
    void Bind(Binder& binder) override;

private:
    Color flash;
    Ref<Graphic> graphic;
    RoutineHandle handle;
};

/// The same for a skeleton, for as long as is asked. Flashes may overlap.
class FlashSkeletonAnimation : public Component
{
public:
    /// Long enough to see on a thing that the player has just bought, levelled or merged.
    static constexpr float bought = 0.12f;

    void Flash(float time, Color color = {});
    void Bind(Binder& binder) override;

private:
    Ref<Graphic> graphic;
};

/// Leans its node over in small steps, then snaps it back.
class VibrateObject : public Component
{
public:
    void Vibrate();
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    Routine Lean();

    float rotation = 0;
    RoutineHandle handle;
};

/// Makes a group of pictures half transparent.
class BlurSprites : public Component
{
public:
    void OnBlur() { Fade(0.5f); }
    void OffBlur() { Fade(1); }
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void Fade(float factor);

    std::vector<Ref<Graphic>> srs;
    std::vector<Color> colors;
};

/// Removes leftover particles when its node becomes active, inactive, or both.
class ClearParticleSystem : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Particles> ps;
    bool enable = false;
    bool disable = false;
};

/// Fires its actions whenever its node becomes active.
class OnEnableObject : public Component
{
public:
    Event<> Action;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override { Action.Raise(); }
};

/// Lets markup switch its node on and off.
class ToggleObject : public Component
{
public:
    void Toggle();
    void Bind(Binder& binder) override;
};
