#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's content folder. Paths are relative to it ("tables/Zone.csv"), and are what error messages show.
namespace Content
{
/// Lays a folder over those mounted before it, for this run. Tests lay their fixtures over the real content.
void Mount(std::string folder);
/// Where the file is on disk, when it exists.
std::optional<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);
/// The file's bytes. Throws a `ContentError` when it cannot be read.
std::string Read(std::string_view path);
/// Every file under `folder`, at any depth, whose name ends in `extension`; sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
} // namespace Content
