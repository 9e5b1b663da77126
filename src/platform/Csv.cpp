/*
 * Parses comma-separated text into a header and rows of equal width. The reader consumes its text
 * from the front, one row per ReadRow call, and keeps count of the line for error messages. Parse
 * takes the first row as the header and checks every later row against it. The cells are copies,
 * so the result does not depend on the text that was read.
 */
#include "platform/Csv.h"

#include "platform/Content.h"
#include "platform/Errors.h"

#include <algorithm>

#include <fmt/format.h>

namespace
{
class CsvReader
{
public:
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first column's name.
    CsvReader(std::string_view text, std::string_view path) : rest(text), path(path) { Skip("\xEF\xBB\xBF"); }

    std::optional<Csv::Row> ReadRow()
    {
        while (SkipLineEnd())
            continue;
        if (rest.empty())
            return std::nullopt;

        // The line is noted before the cells are read, because a quoted field may span several
        // lines and move the counter on.
        Csv::Row row{line, {}};
        // A row has at least one cell, and a comma at its end opens an empty one: "a,b," has
        // three.
        do
            row.cells.push_back(Skip("\"") ? ReadQuoted() : ReadPlain());
        while (Skip(","));
        // A plain cell stops only at a comma, a line end or the end of the text, so anything else
        // left here follows a quoted cell.
        if (!rest.empty() && !SkipLineEnd())
            Fail(line, "text follows a closing quote");
        return row;
    }

    [[noreturn]] void Fail(int at, std::string_view problem) const
    {
        throw ContentError(fmt::format("{}:{}: {}", path, at, problem));
    }

private:
    bool Skip(std::string_view prefix)
    {
        const bool found = rest.starts_with(prefix);
        if (found)
            rest.remove_prefix(prefix.size());
        return found;
    }

    bool SkipLineEnd()
    {
        // The pair is tried first, so that "\r\n" counts as one line.
        const bool found = Skip("\r\n") || Skip("\n") || Skip("\r");
        line += found;
        return found;
    }

    std::string_view TakeUntil(std::string_view stops)
    {
        // Without a stop the search gives npos, and the whole rest is taken.
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string ReadPlain() { return std::string(TakeUntil(",\r\n")); }

    std::string ReadQuoted()
    {
        // The opening quote is already consumed. From "say ""hi""" the loop turns each doubled
        // quote into one and leaves the last for the check below, giving say "hi".
        std::string field(TakeUntil("\""));
        while (Skip("\"\""))
            field.append("\"").append(TakeUntil("\""));
        if (!Skip("\""))
            Fail(line, "a quote is never closed");
        // Counted only after the closing quote is found, so an unclosed quote is reported at the
        // line where its field starts.
        line += static_cast<int>(std::ranges::count(field, '\n'));
        return field;
    }

    std::string_view rest;
    std::string_view path;
    int line = 1;
};
} // namespace

Csv Csv::Load(std::string_view path)
{
    return Parse(Content::Read(path), path);
}

Csv Csv::Parse(std::string_view text, std::string_view path)
{
    CsvReader reader(text, path);
    std::optional<Row> header = reader.ReadRow();
    if (!header)
        reader.Fail(1, "the header line is missing");

    Csv csv{std::string(path), std::move(header->cells), {}};
    while (std::optional<Row> row = reader.ReadRow())
    {
        if (row->cells.size() != csv.header.size())
            reader.Fail(row->line, fmt::format("{} cells under {} columns", row->cells.size(), csv.header.size()));
        csv.rows.push_back(std::move(*row));
    }
    return csv;
}

std::optional<int> Csv::FindColumn(std::string_view name) const
{
    const auto found = std::ranges::find(header, name);
    return found == header.end() ? std::nullopt : std::optional(static_cast<int>(found - header.begin()));
}
