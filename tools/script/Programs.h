#pragma once

#include <filesystem>
#include <optional>

/// The programs of the build folder, for the verbs that start the game as a player would.
namespace Programs
{
inline std::filesystem::path Self()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// The real game, when it was built next to this tool.
inline std::optional<std::filesystem::path> Game()
{
    const std::filesystem::path game = Self().parent_path() / "bistro";
    return std::filesystem::exists(game) ? std::optional(game) : std::nullopt;
}
} // namespace Programs
