#pragma once

#include "app/App.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// How to pull the plug on the game, over and over.
struct KillOptions
{
    int kills = 200;
    /// The save that survives the kills; by default a fresh folder that is removed afterwards.
    std::string folder;
    /// The longest a game runs before it is killed.
    double longestRun = 3;
    std::uint64_t seed = 1;
    /// Every kill that has a copy to take is aimed at a cloud restore, or at the play that follows it.
    bool restores = false;
    std::string content = App::DefaultContent();
};

/// What a run that takes a cloud copy says once the copy is on file, or when it is refused, so that the kill test
/// can tell play after a finished restore from a restore cut short.
constexpr std::string_view restoredMark = "the cloud copy is restored";
constexpr std::string_view refusedMark = "the cloud copy is refused";

/// The folder, which kills the whole program as it is about to write its `write`th record, counted from 1. The kill
/// test aims with it at a moment that a random kill would seldom hit. With `together`, only the steps of records
/// written together count: their journal, each record, and the journal's removal; the kill names those records.
std::shared_ptr<DataFolder> KilledAtWrite(std::shared_ptr<DataFolder> folder, int write, bool together = false);

/// Starts the game on a save on disk, lets it play and kills it at a random moment, many times over. After each kill
/// every record must still read, none that had a file may have lost it, the player must be no level further back (or,
/// after a restore cut short, wholly in the copy or wholly in the save it replaced, and after one that finished no
/// further back than the copy), and the game must go on from that
/// folder without a logged error. Throws a `ScriptError` at the first kill that fails.
void RunKillTest(const KillOptions& options);
