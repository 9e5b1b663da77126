#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Comma-separated text with a header line. Fields may be quoted, with "" for a quote; blank lines are skipped.
struct Csv
{
    struct Row
    {
        int line = 0;
        /// One for each column of the header.
        std::vector<std::string> cells;
    };

    /// Reads a content file. Like `Parse`, throws a `ContentError` that names file and line.
    static Csv Load(std::string_view path);
    static Csv Parse(std::string_view text, std::string_view path);

    std::optional<int> FindColumn(std::string_view name) const;

    std::string path;
    std::vector<std::string> header;
    std::vector<Row> rows;
};
