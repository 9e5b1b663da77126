#pragma once

#include "engine/scene/Component.h"

class Image;

/// Runs a filled image up or down to a value, in real time.
class ProgressBar : public Component
{
public:
    Ref<Image> bar;
    /// Whole bars a second.
    float speed = 1.5f;

    void Bind(Binder& binder) override;

    /// Where it is heading, from 0 to 1.
    float Value() const { return value; }
    void SetValue(float fraction, bool animated = true);

protected:
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnUpdate() override;

private:
    float value = 0;
};
