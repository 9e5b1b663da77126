/*
 * Resolves column names to indices once, from the header, and words the errors for missing columns
 * and unreadable cells.
 */
#include "platform/Table.h"

std::string TableReader::RowName() const
{
    const std::optional<int> column = csv.FindColumn("name");
    return column ? csv.rows[position].cells[*column] : "";
}

void TableReader::FindColumns(const std::vector<std::string_view>& names)
{
    // The indices are stored in the order of the names, because `Read` pairs them with its fields
    // by position alone.
    for (const std::string_view name : names)
    {
        const std::optional<int> column = csv.FindColumn(name);
        if (!column)
            throw ContentError(fmt::format("{}:1: column {} is missing", csv.path, name));
        columns.push_back(*column);
    }
}

void TableReader::FailCell(int column) const
{
    throw ContentError(fmt::format("{}:{}: column {} cannot hold \"{}\"", csv.path, Line(), csv.header[column],
                                   csv.rows[position].cells[column]));
}
