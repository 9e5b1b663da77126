#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Node.h"

class Text;

/// The HUD icon of one kind of event, made from "Events/UIIconEvent" + the kind. It hides when the event ends.
class UIIconEventItem : public Component
{
public:
    /// Overrides call the base last.
    virtual void Set();
    /// Opens the event's screen; an action for markup.
    virtual void OnClick() = 0;
    void Bind(Binder& binder) override;

private:
    void Tick();

    Ref<Text> txtTime;
    TickData tick{TimerType::RealtimeUpdate, 1};
};

/// The HUD's slot for the running event's icon. It also starts the first event, and closes a side map's race.
class UIIconEvent : public Component
{
public:
    /// Where points and tickets land.
    Node* TranIcon() const { return landing; }
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void StartGameSuccess();
    void StartRotation();
    void Init();
    void TickLB();

    Ref<Node> landing;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
