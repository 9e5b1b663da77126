#pragma once

#include <string>
#include <vector>

/// Tests the loaded design tables and tuning record against the rules that the game relies on without checking.
/// Gives one line for each rule that is broken.
std::vector<std::string> CheckTables();
