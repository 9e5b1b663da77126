#pragma once

#include "app/App.h"
#include "platform/DateTime.h"

struct BenchOptions
{
    /// Few samples of each figure: shows that the bench works, not how fast the game is.
    bool quick = false;
};

/// Measures the busiest level, the launch, the screens and the save, and prints a `name value` line for each figure.
void RunBench(const AppSetup& setup, DateTime now, const BenchOptions& options);
