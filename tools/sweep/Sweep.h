#pragma once

#include "app/App.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <string>

/// How to try every bad value in every field of a save.
struct SweepOptions
{
    std::string content = App::DefaultContent();
    std::uint64_t seed = 1;
    /// When the states begin to be played into, as ISO time.
    std::string now;
    /// This many variants drawn at random; 0 for all of them.
    int sample = 0;
    /// Only the variants whose name holds this text.
    std::string only;
    /// Games that play at once.
    int jobs = 3;
    /// The longest that one game may take, in seconds of the wall clock.
    double timeout = 120;
};

/// Plays into states where everything that runs on time is live, saves each on disk, and then writes one bad value
/// into one field of one record at a time. Each variant is a new game on that save, which plays for a while; it may
/// refuse the record, but must not abort, hang, grow without bound, log another error or lose a file. Throws a
/// `ScriptError` listing every variant that failed, once all have run.
void RunSweep(const SweepOptions& options);

/// Plays into the live state of that name on the save of `setup`, and prints what runs there and when it was left.
void StageLiveState(const std::string& name, const AppSetup& setup, DateTime now);

/// One variant's game, in its own process: launches on the save, plays, and on a side map's save goes there by touch
/// and plays on.
void PlayVariant(const AppSetup& setup, DateTime now, bool sideMap);
