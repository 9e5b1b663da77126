#pragma once

#include "core/base/TickData.h"
#include "core/screens/GameScene.h"

class UILoading;

/// Runs the first scene: a bar that fills, then a tap that opens the saved level. It hosts the one screen that opens
/// there, the question before quitting.
class SplashGameManager : public GameScene<SplashGameManager>
{
public:
    void Bind(Binder& binder) override;

private:
    void OnStart() override;
    void OfferTap();
    void EnterLevel();
    /// As everywhere else: the back key asks before quitting, and again answers no.
    void CheckBack();

    Ref<UILoading> Loading;
    TickData tick;
};
