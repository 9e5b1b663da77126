#pragma once

#include "app/App.h"
#include "platform/DateTime.h"

#include <string>
#include <vector>

/// A save to be damaged: where play put it, and what ran on time when it was taken.
struct LiveState
{
    std::string scene;
    /// The live event that runs.
    std::string event;

    std::string Name() const { return scene + "-" + event; }
    bool IsSideMap() const { return !scene.starts_with("Zone"); }
};

class Driver;

/// A tap on the first match, scrolled to if need be, as a player who looks for it; false when there is none to touch.
bool TapIfThere(Driver& game, std::string_view selector);

/// The last level, a level in each other live event, and each side map.
std::vector<LiveState> LiveStates();

/// Plays into the state, on the save of `setup`, and starts everything there that runs on time: the helper, the
/// booster, a boost from the shop, a skill, and a chest whose cards are half revealed. Throws a `ScriptError` when one
/// of them does not start where it should. Gives the names of those that run, and the moment at which the save was
/// left.
std::pair<std::vector<std::string>, DateTime> Stage(const LiveState& state, AppSetup setup, DateTime now);
