#pragma once

#include "engine/scene/Component.h"

class UILoading;

/// Runs the first scene: a bar that fills, then a tap that opens the saved level.
class SplashGameManager : public Component
{
public:
    void Bind(Binder& binder) override;

private:
    void OnStart() override;
    void OfferTap();
    void EnterLevel();

    Ref<UILoading> Loading;
};
