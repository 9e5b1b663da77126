#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "platform/PerRun.h"

/// A control that is clicked, and gives while it is held. It is touched through the graphics on and under its node.
class Button : public Component, public IPressHandler, public IClickHandler
{
public:
    Event<> onClick;
    /// When off, it still swallows taps but does not answer them.
    bool interactable = true;
    /// Its scale while held; 1 for a button that should keep still.
    float give = 0.93f;
    /// Left out of `AnyButton`.
    bool silent = false;

    void Bind(Binder& binder) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnClick() override;

protected:
    void OnDisable() override { OnPointerUp({}); }

private:
    Vec2 restScale;
    bool squeezed = false;
};

/// Hears the click of every button, before the button's own listeners: the place for a click sound.
struct AnyButton : PerRun<AnyButton>
{
    Event<> onClick;
};

/// Lets markup wire actions to a press and its release.
class PointerEvents : public Component, public IPressHandler
{
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    void Bind(Binder& binder) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    /// A control that vanishes under the finger counts as released.
    void OnDisable() override { OnPointerUp({}); }

private:
    bool held = false;
};
