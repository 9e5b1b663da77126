/*
 * Prints the message to stderr and aborts, without running destructors.
 */
#include "platform/Errors.h"

#include <cstdlib>

#include <fmt/format.h>

void Fatal(std::string_view message)
{
    fmt::print(stderr, "fatal: {}\n", message);
    std::abort();
}
