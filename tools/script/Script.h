#pragma once

#include <iosfwd>
#include <string_view>

class Driver;

/// Runs commands, one a line; docs/architecture.md lists them. A failure throws a `ScriptError` with name and line.
void RunScript(Driver& driver, std::istream& lines, std::string_view name);
