#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Button;
class FingerDown;

namespace Vorn::Tutorial
{
/// Lets markup act on the start of a tutorial: `component="Vorn.Tutorial.Init" Tut="3" Event="badge.Toggle"`.
class Init : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void Fire() { Event.Raise(); }

    int Tut = 0;
    ::Event<> Event;
};

/// The same for one `Step` of it.
class NextStep : public Init
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    int Step = 1;
};

/// The same for its end. On waking it also fires `Complete` or `UnComplete`, by whether the tutorial is finished.
class Complete : public Init
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    ::Event<> finished;
    ::Event<> unfinished;
};

/// Decides whether a touch that starts on the overlay also reaches the floor.
class TouchGate : public Component, public SceneInstance<TouchGate>
{
public:
    /// On shuts such touches out.
    void Enable(bool value);
    void Bind(Binder& binder) override;

protected:
    void OnWake() override { Claim(this); }

private:
    Ref<FingerDown> fingerDown;
};
} // namespace Vorn::Tutorial

/// The button of the first-skill tutorial, which acts once and is gone.
class BtnTutSpecialSkill : public Component
{
public:
    void Set(Callback action);
    void Bind(Binder& binder) override;

private:
    Ref<Button> button;
};
