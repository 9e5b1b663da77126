#pragma once

#include "app/App.h"

#include <cstdint>
#include <memory>
#include <string>

/// How to pull the plug on the game, over and over.
struct KillOptions
{
    int kills = 200;
    /// The save that survives the kills; by default a fresh folder that is removed afterwards.
    std::string folder;
    /// The longest a game runs before it is killed.
    double longestRun = 3;
    std::uint64_t seed = 1;
    std::string content = App::DefaultContent();
};

/// The folder, which kills the whole program as it is about to write its `write`th record, counted from 1. The kill
/// test aims with it at a moment that a random kill would seldom hit. With `together`, only the steps of records
/// written together count: their journal, each record, and the journal's removal; the kill names those records.
std::shared_ptr<DataFolder> KilledAtWrite(std::shared_ptr<DataFolder> folder, int write, bool together = false);

/// Starts the game on a save on disk, lets it play and kills it at a random moment, many times over. After each kill
/// every record must still read, none that had a file may have lost it, the player must be no level further back (or,
/// after a cloud restore, wholly in the copy or wholly in the save it replaced), and the game must go on from that
/// folder without a logged error. Throws a `ScriptError` at the first kill that fails.
void RunKillTest(const KillOptions& options);
