/*
 * Finds and reads game files across a stack of mounted folders. Mount puts each new folder on top,
 * Locate returns the first match from the top down, and Read and Exists build on Locate, so an
 * upper file hides a lower one of the same path.
 */
#include "platform/Content.h"

#include "platform/Errors.h"
#include "platform/PerRun.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace
{
struct Mounts : PerRun<Mounts>
{
    std::vector<fs::path> topFirst;
};
} // namespace

void Content::Mount(std::string folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ContentError(fmt::format("{}: no such content folder", folder));
    auto& mounts = Mounts::S()->topFirst;
    mounts.emplace(mounts.begin(), std::move(folder));
}

std::optional<std::string> Content::Locate(std::string_view path)
{
    // Names of scenes and sprites can come from a save file; none may lead out of the content.
    if (path.starts_with('/') || path.find("..") != path.npos)
        return std::nullopt;
    std::error_code error;
    for (const fs::path& mount : Mounts::S()->topFirst)
        if (fs::is_regular_file(mount / path, error))
            return mount / path;
    return std::nullopt;
}

bool Content::Exists(std::string_view path)
{
    return Locate(path).has_value();
}

std::string Content::Read(std::string_view path)
{
    // A path that was not found becomes an empty name, which fails to open and ends in the same
    // error as an unreadable file.
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file)
        throw ContentError(fmt::format("{}: cannot read the file", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and keeps one entry for a file that several mounts hold.
    std::set<std::string> paths;
    std::error_code error;
    // With an error code, a mount that lacks the folder yields no entries instead of throwing.
    for (const fs::path& mount : Mounts::S()->topFirst)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mount / folder, error))
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                paths.insert(entry.path().lexically_relative(mount));
    return {paths.begin(), paths.end()};
}
