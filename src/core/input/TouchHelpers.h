#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Joystick.h"

/// Drops an effect wherever the screen is touched.
class TouchDetection : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnStart() override { tick.RegisterTick({this, &TouchDetection::Watch}); }

private:
    void Watch();

    Prefab<> effect;
    TickData tick;
};

/// Keeps the camera still while a finger rests on its control. It needs no wiring.
class PostPress : public Component, public IPressHandler
{
public:
    void Press();
    void OffPress();

    void OnPointerDown(const PointerEvent&) override { Press(); }
    void OnPointerUp(const PointerEvent&) override { OffPress(); }

protected:
    /// A popup may close under the finger.
    void OnDisable() override { OffPress(); }

private:
    bool pressed = false;
};

/// A joystick whose ring appears under the finger.
class CustomJoystick : public Joystick
{
public:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void OnWake() override { defaultPostion = background->AnchoredPosition(); }
    void OnEnable() override { background->SetAnchoredPosition(defaultPostion); }

private:
    Vec2 defaultPostion;
};
