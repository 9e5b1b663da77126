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

/// Makes the skills on the floor ready, and plays one that works on the floor; whether it plays.
bool PlaySkillNow(Driver& game);
/// Opens a golden chest and stops while its cards are coming out: some shown, some still to come.
bool HalfOpenChest(Driver& game);
/// The timed things that run: the helper, the booster and the shop's boosts as the records say, and the skill and the
/// chest as the caller saw them. A skill and a chest's reveal live in the game alone, so a new game on the same save
/// must start them again.
std::vector<std::string> Running(bool skill, bool chest);
/// All of them.
std::vector<std::string> Timed();

/// The last level, a level in each other live event, and each side map.
std::vector<LiveState> LiveStates();

/// Plays into the state, on the save of `setup`, and starts everything there that runs on time: the helper, the
/// booster, a boost from the shop, a skill, and a chest whose cards are half revealed. Throws a `ScriptError` when one
/// of them does not start where it should. Gives the names of those that run, and the moment at which the save was
/// left.
std::pair<std::vector<std::string>, DateTime> Stage(const LiveState& state, AppSetup setup, DateTime now);
