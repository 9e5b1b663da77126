#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "engine/time/Routine.h"

/// A spinner for the time that a network answer takes. It needs no screen host.
class UIWaitting : public UIView
{
public:
    static constexpr float untilHidden = -1;

    /// The payload is a float: the seconds of game time after which it hides itself, or `untilHidden`.
    void Show(const Payload& payload) override;
    void Hide() override;
    void Back() override {}
    void Bind(Binder& binder) override;

private:
    void Tick();
    Routine HideAfter(float seconds);

    Ref<Node> progress;
    /// Degrees a second.
    float speed = -300;
    TickData tick{TimerType::RealtimeUpdate, 0.01f};
    RoutineHandle handleKill;
};
