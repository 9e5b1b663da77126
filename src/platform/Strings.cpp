/*
 * Cuts text into pieces and turns whole texts into typed values, independent of the locale.
 * `Trim`, `Split` and `Words` copy no characters, so the caller's text must outlive the views they
 * return. The numeric `ParseValue` overloads share one template that tolerates surrounding blanks,
 * while the bool overload wants the exact word: " 5" is a number, " true" is refused.
 */
#include "platform/Strings.h"

#include <algorithm>
#include <charconv>

namespace
{
template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    text = Trim(text);
    // `std::from_chars` takes a minus sign but no plus sign, so "+5" would fail without this.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Parsed into a local, because "12px" yields 12 before the leftover text is noticed, and the
    // caller's value must not change then.
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}
} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    // What follows the last separator is a field as well, so the result is never empty: "a|" gives
    // "a" and "", and an empty text gives one empty field.
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view gaps = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t first = text.find_first_not_of(gaps); first != text.npos;)
    {
        const size_t end = text.find_first_of(gaps, first);
        // For the last word `end` is `npos`; `substr` cuts the oversized count to the text, and
        // the next search from `npos` finds nothing, which ends the loop.
        words.push_back(text.substr(first, end - first));
        first = text.find_first_not_of(gaps, end);
    }
    return words;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay intact.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

bool ParseValue(std::string_view text, bool& value)
{
    if (text != "true" && text != "false")
        return false;
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, int& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::int64_t& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, double& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}
