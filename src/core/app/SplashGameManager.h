#pragma once

#include "core/base/TickData.h"
#include "core/screens/GameScene.h"
#include "engine/time/Routine.h"

class UILoading;

/// Runs the first scene: a bar that fills, then a tap that opens the saved level. It hosts the one screen that opens
/// there, the question before quitting.
class SplashGameManager : public GameScene<SplashGameManager>
{
public:
    void Bind(Binder& binder) override;

private:
    void OnStart() override;
    /// While the bar fills, reads the markup and art that levels and screens are made of, a little in each frame, so
    /// that the tap brings the level in without one long frame that reads what it needs from disk.
    Routine ReadAhead();
    void OfferTap();
    void EnterLevel();
    /// As everywhere else: the back key asks before quitting, and again answers no.
    void CheckBack();

    Ref<UILoading> Loading;
    TickData tick;
};
