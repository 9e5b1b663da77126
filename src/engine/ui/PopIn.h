#pragma once

#include "engine/scene/Component.h"

/// Springs its node to full size whenever it appears, in real time.
class PopIn : public Component
{
public:
    /// The scale that it starts from.
    float from = 0.8f;
    float seconds = 0.22f;

    /// The share of its full size that it shows now.
    float Growth() const { return growth; }

    void Bind(Binder& binder) override;

protected:
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Vec2 fullScale;
    float elapsed = 0;
    float growth = 1;
};
