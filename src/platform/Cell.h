#pragma once

#include "platform/Enum.h"
#include "platform/Errors.h"
#include "platform/Strings.h"

/// A fault in one row of a table. The table that handed out the row adds its file and line.
class RowError : public ContentError
{
public:
    using ContentError::ContentError;
};

/// The member of that exact name, or any whole number; other text reads as the value 0.
template <NamedEnum E>
E CellEnum(std::string_view text)
{
    int number = 0;
    ParseValue(Trim(text), number);
    return ParseEnum<E>(Trim(text)).value_or(static_cast<E>(number));
}

/// The fields of a structured text cell, such as "Currency;Diamond;50". Reading one that is missing or no number
/// throws a `RowError` that quotes the cell.
class CellFields
{
public:
    explicit CellFields(std::string_view text, char separator = ';') : text(text), fields(Split(text, separator)) {}

    bool Has(size_t index) const { return index < fields.size(); }
    std::string_view Text(size_t index) const;
    std::optional<int> TryInt(size_t index) const;
    int Int(size_t index) const;
    /// Commas may group the thousands.
    double Number(size_t index) const;

    template <NamedEnum E>
    E Enum(size_t index) const
    {
        return CellEnum<E>(Text(index));
    }

private:
    [[noreturn]] void Fail(size_t index, std::string_view problem) const;

    std::string_view text;
    std::vector<std::string_view> fields;
};
