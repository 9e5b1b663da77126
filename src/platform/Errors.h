#pragma once

#include <stdexcept>
#include <string_view>

/// Content or settings that the game cannot run with. The message is one line that says where and what; the
/// program prints it and exits.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Stops the program over a mistake in the code.
[[noreturn]] void Fatal(std::string_view message);
