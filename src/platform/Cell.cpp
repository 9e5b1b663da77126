/*
 * Reads typed values out of the split fields of one cell; each reader goes through Text, so a
 * missing field throws before any parsing.
 */
#include "platform/Cell.h"

#include <cmath>

std::string_view CellFields::Text(size_t index) const
{
    if (!Has(index))
        Fail(index, "is missing");
    return fields[index];
}

std::optional<int> CellFields::TryInt(size_t index) const
{
    std::string_view digits = Trim(Text(index));
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int value = 0;
    return ParseValue(digits, value) ? std::optional(value) : std::nullopt;
}

int CellFields::Int(size_t index) const
{
    const std::optional<int> value = TryInt(index);
    if (!value)
        Fail(index, "is not a whole number");
    return *value;
}

double CellFields::Number(size_t index) const
{
    std::string digits(Trim(Text(index)));
    // "1,250" is read as 1250.
    std::erase(digits, ',');
    double value = 0;
    // Text that parses to an infinity or NaN is refused too.
    if (!ParseValue(digits, value) || !std::isfinite(value))
        Fail(index, "is not a number");
    return value;
}

void CellFields::Fail(size_t index, std::string_view problem) const
{
    // Messages count fields from 1: index 2 of "Currency;Diamond;50" is field 3.
    throw RowError(fmt::format("field {} of \"{}\" {}", index + 1, text, problem));
}
