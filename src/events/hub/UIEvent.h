#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"

class Text;

/// The screen of a live event, which counts down to the event's end while it is shown.
class UIEvent : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Bind(Binder& binder) override;

private:
    void Tick();

    Ref<Text> txtTime;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
