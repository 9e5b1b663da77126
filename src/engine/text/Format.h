#pragma once

#include "platform/Enum.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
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

/// How a language writes numbers for the player. Saves, tables and anything read back keep "." and write no groups.
struct NumberForm
{
    std::string_view decimalMark = ".";
    std::string_view groupMark = ",";
    /// Between a number and the percent sign after it: "86,24 %" in German. It must not break a line.
    std::string_view percentGap;
};

std::string FormatList(std::string_view text, std::span<const FormatArg> args, const NumberForm& form);
/// In the form of the language that the player reads.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

/// Fills in a text that is only known at run time, such as a translation.
/// - "{0}", "{1}": that argument; a float in its shortest form (2, 1.5).
/// - "{0:0.##}", "{0:00}": a 0 is a digit that is always written, a # one that is left out when zero.
/// - "{0:n0}", "{0:n}": thousands parted (by commas in English), with that many decimals (two by default).
/// Halves round away from zero. "{{" and "}}" are braces. A placeholder that cannot be filled logs an error and stays.
/// Numbers are written as the player's language writes them (`NumberForm`), and so is the gap before a "%" that
/// follows one: this is where every number that is shown gets its form.
template <class... Args>
std::string Format(std::string_view text, const Args&... args)
{
    return FormatList(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}
