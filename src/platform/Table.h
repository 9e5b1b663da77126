#pragma once

#include "platform/Cell.h"
#include "platform/Csv.h"
#include "platform/PerRun.h"

#include <algorithm>
#include <functional>
#include <map>

/// Inside a row class, after its fields: names the table, and the fields that are its columns.
#define TABLE_COLUMNS(table, ...)                                                                                      \
    static constexpr std::string_view Path = "tables/" #table ".csv";                                                  \
    void ReadCells(TableReader& reader)                                                                                \
    {                                                                                                                  \
        reader.Read(#__VA_ARGS__, __VA_ARGS__);                                                                        \
    }                                                                                                                  \
    static_assert(true)

/// Steps through a CSV file and turns its cells into typed fields. The entries of a list are separated by "|".
class TableReader
{
public:
    explicit TableReader(std::string_view path) : csv(Csv::Load(path)) {}

    /// Before the first row, reading only checks the header.
    bool NextRow() { return ++position < std::ssize(csv.rows); }
    int Line() const { return csv.rows[position].line; }
    /// The cell of the optional column "name".
    std::string RowName() const;

    template <class... Fields>
    void Read(std::string_view names, Fields&... fields)
    {
        if (position < 0)
            return FindColumns(Words(names));
        auto column = columns.begin();
        (ReadCell(*column++, fields), ...);
    }

private:
    void FindColumns(const std::vector<std::string_view>& names);
    [[noreturn]] void FailCell(int column) const;

    template <class T>
    void ReadCell(int column, T& field) const
    {
        if (!ParseValue(csv.rows[position].cells[column], field))
            FailCell(column);
    }

    template <class T>
    void ReadCell(int column, std::vector<T>& list) const
    {
        const std::string& cell = csv.rows[position].cells[column];
        if (cell.empty())
            return;
        for (const std::string_view entry : Split(cell, '|'))
        {
            if (!ParseValue(entry, list.emplace_back()))
                FailCell(column);
        }
    }

    Csv csv;
    std::vector<int> columns;
    int position = -1;
};

/// The base of a row class, which also stands for its whole table. The table is read on first use and kept for the
/// run; a missing file or column, or a cell of the wrong type, throws a `ContentError`.
template <class Row>
class TableRow
{
public:
    using Predicate = std::function<bool(const Row&)>;
    using Comparison = std::function<int(const Row&, const Row&)>;

    static int CountEntities() { return static_cast<int>(Store::S()->rows.size()); }
    static const Row* GetEntity(int position) { return &Store::S()->rows.at(position); }

    /// The first row of that name, or null.
    static const Row* GetEntity(std::string_view rowName)
    {
        const auto& positions = Store::S()->positions;
        const auto found = positions.find(rowName);
        return found == positions.end() ? nullptr : GetEntity(found->second);
    }

    static const Row* FindEntity(const Predicate& accepts = {})
    {
        const std::vector<const Row*> found = FindEntities(accepts);
        return found.empty() ? nullptr : found.front();
    }

    /// Appends the accepted rows to `found`, in row order unless there is a comparison.
    static std::vector<const Row*> FindEntities(const Predicate& accepts = {}, std::vector<const Row*> found = {},
                                                const Comparison& compare = {})
    {
        const size_t kept = found.size();
        for (const Row& row : Store::S()->rows)
        {
            if (!accepts || accepts(row))
                found.push_back(&row);
        }
        if (compare)
            std::sort(found.begin() + kept, found.end(), [&](auto a, auto b) { return compare(*a, *b) < 0; });
        return found;
    }

    /// A `RowError` from the action comes out with the row's file and line in front.
    template <class Action>
    static void ForEachEntity(Action action)
    {
        for (const Row& row : Store::S()->rows)
        {
            try
            {
                action(row);
            }
            catch (const RowError& error)
            {
                throw ContentError(fmt::format("{}:{}: {}", Row::Path, row.line, error.what()));
            }
        }
    }

    std::string name;

private:
    struct Store : PerRun<Store>
    {
        Store()
        {
            TableReader reader(Row::Path);
            Row().ReadCells(reader);
            while (reader.NextRow())
            {
                Row& row = rows.emplace_back();
                row.ReadCells(reader);
                row.line = reader.Line();
                row.name = reader.RowName();
                if (!row.name.empty())
                    positions.emplace(row.name, static_cast<int>(rows.size()) - 1);
            }
        }

        std::vector<Row> rows;
        std::map<std::string, int, std::less<>> positions;
    };

    int line = 0;
};
