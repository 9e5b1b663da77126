#pragma once

#include <string>
#include <vector>

/// Renders each sound and tune whose path holds `only` to `folder`/Sound/NAME.wav or `folder`/Music/NAME.wav, and
/// prints a line of what it measures. With no folder it only measures.
void RenderSounds(const std::vector<std::string>& content, const std::string& folder, const std::string& only);
