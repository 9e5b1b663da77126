#pragma once

#include "script/Driver.h"
#include "script/Screen.h"
#include "support/ErrorTrap.h"

/// The whole game, launched on an empty save in memory. No frame has run: `game.Frames(2)` brings up the data and the
/// services, `game.EnterGame()` taps through the splash, and `game.StartAt("Zone0_2")` skips ahead.
class GameTest : public ErrorTrap
{
protected:
    explicit GameTest(AppSetup setup = DefaultSetup()) : game(std::move(setup), VirtualClock().Trusted()) {}

    /// The real content with tests/content laid over it.
    static AppSetup DefaultSetup();
    /// Runs lines of a `bistro-dev run` script.
    void Run(const std::string& script);
    /// Lets the bot tap through the chests that are opening, and the unlock that may follow them.
    void SeeChestsThrough();

    Driver game;
};
