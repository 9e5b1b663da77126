#pragma once

class Driver;

/// Measures a crowded restaurant, and prints a `name value` line for each figure.
void RunBench(Driver& game);
