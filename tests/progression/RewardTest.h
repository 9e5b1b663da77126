#pragma once

#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "support/GameTest.h"

/// A level in which every tutorial is done and no station is open, so that no money comes in by itself.
class RewardTest : public GameTest
{
protected:
    /// Long enough for an ad, and for the tokens that follow it.
    static constexpr double adAndFlight = 6;

    RewardTest() { game.StartAt("Zone0_2"); }

    static double Balance(CurrencyType type) { return DataManager::Save->User()->Currency[type]; }
    static double Coins() { return Balance(CurrencyType::Coin); }
    static double Diamonds() { return Balance(CurrencyType::Diamond); }
    static void Unlearn(int tut) { std::erase(DataManager::Save->Tutorial()->Complete, tut); }

    void ComeBackAfter(double hours)
    {
        game.Relaunch(hours);
        game.EnterGame();
        game.Wait(0.5);
    }
};
