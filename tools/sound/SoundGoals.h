#pragma once

#include "sound/SoundMeter.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What every take of every sound and tune must measure, so that a player bears them for hours: docs/content.md says
/// why. Paths are as `AudioClip` names them.
namespace SoundGoals
{
/// What the floor makes again and again.
const std::set<std::string, std::less<>>& FloorSounds();

/// The integrated loudness that it is made to, in LUFS.
double Band(std::string_view path);

/// What the takes of one sound or tune miss, a line each that names the take and the figure; empty when they meet
/// every goal.
std::vector<std::string> Missed(std::string_view path, std::span<const SoundFigures> takes);
} // namespace SoundGoals
