#pragma once

#include "platform/Enum.h"

#include <array>
#include <cstdint>
#include <span>
#include <variant>

/// One value for `Format`: a number, a text, or an enum by its name.
struct FormatArg
{
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}
    FormatArg(NamedEnum auto member) : value(EnumName(member)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view text, std::span<const FormatArg> args);

/// Fills in a text that is only known at run time, such as a translation.
/// - "{0}", "{1}": that argument; a float in its shortest form (2, 1.5).
/// - "{0:0.##}", "{0:00}": a 0 is a digit that is always written, a # one that is left out when zero.
/// - "{0:n0}", "{0:n}": thousands parted by commas, with that many decimals (two by default).
/// Halves round away from zero. "{{" and "}}" are braces. A placeholder that cannot be filled logs an error and stays.
template <class... Args>
std::string Format(std::string_view text, const Args&... args)
{
    return FormatList(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}
