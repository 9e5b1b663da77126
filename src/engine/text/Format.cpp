/*
 * Fills the placeholders of a text with its arguments and writes the numbers as a language wants
 * them. FormatList walks the text once, copying plain characters and handing what stands between
 * two braces to Fill. Fill picks the argument and writes it in its shortest form; a number with a
 * pattern then goes through ParseStyle and Restyle. Rounding, padding and grouping are all done on
 * decimal digits held as text. A failure travels back as an empty optional, and FormatList alone
 * logs it.
 */
#include "engine/text/Format.h"

#include "engine/text/Localization.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace
{
// What a pattern asks for: "0.##" gives 1, 0, 2 and no groups, while "n" gives 1, 2, 2 and groups.
struct NumberStyle
{
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Gives nothing for a pattern it cannot read, which leaves the placeholder standing in the text.
std::optional<NumberStyle> ParseStyle(std::string_view pattern)
{
    if (pattern.starts_with('n'))
    {
        int decimals = 2;
        // After the "n" there is room for one character, so "n3" is read and "n10" is refused.
        if (pattern.size() > 2 || (pattern.size() == 2 && !ParseValue(pattern.substr(1), decimals)))
            return std::nullopt;
        return NumberStyle{1, decimals, decimals, true};
    }
    if (pattern.empty() || pattern.find_first_not_of("0#.") != std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string_view> sides = Split(pattern, '.');
    const std::string_view decimals = sides.size() > 1 ? sides[1] : "";
    const auto zeros = [](std::string_view side) { return static_cast<int>(std::ranges::count(side, '0')); };
    // A 0 after the point counts towards both limits, a # only towards the upper one: "0.0#"
    // writes one or two decimals.
    return NumberStyle{zeros(sides[0]), zeros(decimals), static_cast<int>(decimals.size())};
}

/// Adds one to a run of decimal digits.
void Increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        if (*digit != '9')
        {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when each digit was a 9 or there were none: "99" has become "00" and now grows
    // to "100".
    digits.insert(0, "1");
}

/// Rounds the number as it is written, not its binary value: 1.005 gives 1.01, as a reader expects.
std::string Restyle(std::string_view written, const NumberStyle& style, const NumberForm& form)
{
    const bool negative = written.starts_with('-');
    const std::vector<std::string_view> parts = Split(written.substr(negative), 'e');
    const int exponent = parts.size() > 1 ? std::stoi(std::string(parts[1])) : 0;
    std::string digits(parts[0]);
    // The number of digits before the decimal point once the exponent is applied: 1 for "1.005",
    // -6 for "1e-07".
    const int point = static_cast<int>(std::min(digits.find('.'), digits.size())) + exponent;
    std::erase(digits, '.');
    // A negative point means zeros between the decimal mark and the first digit; they are written
    // out so that the cut below counts them as decimals.
    digits.insert(0, std::max(-point, 0), '0');

    // For 1.005 and two decimals, three digits of "1005" are kept; the next is a 5, so "100" is
    // raised to "101" and comes out as 1.01.
    const size_t kept = std::max(point, 0) + style.maxDecimals;
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp)
        Increment(digits);

    // Measured from the end, because a carry adds a digit in front: 9.99 with one decimal becomes
    // "100", which parts into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    whole = fmt::format("{:0>{}}", whole.erase(0, whole.find_first_not_of('0')), style.wholeDigits);
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Goes from right to left, so a mark already put in does not shift the places still to come:
    // 1234567 is split at 4, then at 1.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3)
        whole.insert(at, form.groupMark);
    // Looks at the rounded digits, so -0.4 without decimals is written "0" and not "-0".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !isZero ? "-" : "") + whole +
           (decimals.empty() ? "" : std::string(form.decimalMark) + decimals);
}

/// A number in its shortest form, such as 1.5, with the language's decimal mark.
std::string Shortest(std::string written, const NumberForm& form)
{
    if (const size_t point = written.find('.'); point != std::string::npos)
        written.replace(point, 1, form.decimalMark);
    return written;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args, const NumberForm& form)
{
    const size_t colon = placeholder.find(':');
    int index = -1;
    if (!ParseValue(placeholder.substr(0, colon), index) || index < 0 || index >= std::ssize(args))
        return std::nullopt;
    const auto& value = args[index].value;
    const std::string written = std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
    // Infinities and NaN end in a letter, so they skip the pattern. The test for a text comes
    // first because a text may be empty and have no last character.
    const bool isFiniteNumber = !std::holds_alternative<std::string>(value) && std::isdigit(written.back());
    if (colon == std::string_view::npos || !isFiniteNumber)
        return std::holds_alternative<std::string>(value) ? written : Shortest(written, form);
    const std::optional<NumberStyle> style = ParseStyle(placeholder.substr(colon + 1));
    return style ? std::optional(Restyle(written, *style, form)) : std::nullopt;
}
} // namespace

std::string FormatList(std::string_view text, std::span<const FormatArg> args)
{
    return FormatList(text, args, Localization::S()->Numbers());
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args, const NumberForm& form)
{
    std::string result;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const std::string_view rest = text.substr(at);
        // Takes one brace here and the loop steps over its twin.
        if (rest.starts_with("{{") || rest.starts_with("}}"))
            result += text[at++];
        else if (!rest.starts_with('{'))
            result += text[at];
        else if (const size_t end = rest.find('}'); const auto filled = end == std::string_view::npos
                                                                            ? std::nullopt
                                                                            : Fill(rest.substr(1, end - 1), args, form))
        {
            result += *filled;
            at += end;
            // The percent sign itself is copied on the next turn. A value such as "inf" does not
            // end in a digit and gets no gap.
            if (rest.substr(end + 1).starts_with('%') && !filled->empty() &&
                std::isdigit(static_cast<unsigned char>(filled->back())))
                result += form.percentGap;
        }
        else
        {
            Log::Error("Cannot fill in \"{}\" from {} arguments", text, args.size());
            // Only the brace is written and the scan goes on right after it, so the rest of the
            // placeholder is copied as plain text.
            result += '{';
        }
    }
    return result;
}
