#pragma once

#include <string>
#include <vector>

class Driver;

/// Loads all content and tests the rules that it must keep. Every problem is logged as an error.
void CheckContent(Driver& game);

using Problems = std::vector<std::string>;

/// The registered components that neither a file of content nor a line of code puts on a node, by name.
std::vector<std::string> UnplacedComponents();

bool RegisterContentRule(const char* name, void (*rule)(Driver&, Problems&));

/// Defines a part of the check. It runs in a game that has started, and adds a line to `problems` for each fault.
#define CONTENT_RULE(Name)                                                                                             \
    static void Check##Name##Rule(Driver& game, Problems& problems);                                                   \
    [[maybe_unused]] static const bool registered##Name = RegisterContentRule(#Name, &Check##Name##Rule);              \
    static void Check##Name##Rule([[maybe_unused]] Driver& game, [[maybe_unused]] Problems& problems)
