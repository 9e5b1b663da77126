#pragma once

#include "engine/markup/Xml.h"

#include <map>

/// The values of a template's parameters and loop variables, by name.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// The text with each `${...}` replaced by its value. Fails at `where` on an unknown name or a malformed expression.
std::string Substitute(std::string_view text, const Parameters& parameters, SourceLine where);

/// Everything but "", "0" and "false".
bool IsTrue(std::string_view value);
