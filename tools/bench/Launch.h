#pragma once

#include <optional>
#include <string>
#include <vector>

/// Wall milliseconds from starting the real game to its first frame on screen, the splash. The game draws in software
/// into the dummy display, which saves every frame as a picture: the first such file marks the frame. The game uses
/// one data folder for every try, so all but the first read a save. Nothing when the game never shows a frame.
std::optional<double> MillisecondsToSplash(const std::vector<std::string>& content, const std::string& folder);
