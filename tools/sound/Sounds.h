#pragma once

#include <string>
#include <vector>

/// Renders every take of each sound and tune whose path holds `only`, to `folder`/Sound/NAME.wav (its later takes to
/// NAME-1.wav and on) or `folder`/Music/NAME.wav, prints a line of what each measures, and logs an error for each goal
/// that a take misses. With no folder it only measures.
void RenderSounds(const std::vector<std::string>& content, const std::string& folder, const std::string& only);
