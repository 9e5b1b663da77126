#pragma once

#include "engine/scene/Component.h"
#include "platform/Enum.h"

/// Removes its node, or another, when its time has run down.
class DestroyTimer : public Component
{
public:
    NESTED_ENUM(Mode, OnFirstFrame, AfterDelay, AfterRealDelay, Manually);

    Mode execute = Mode::Manually;
    float seconds = -1;
    /// None means its own node.
    Ref<Node> target;

    void Bind(Binder& binder) override;
    virtual void DestroyNow();

protected:
    Phase UpdatePhase() const override { return Phase::Update; }
    void OnUpdate() override;
    Node* Victim() const { return target ? target.Get() : GetNode(); }
};
