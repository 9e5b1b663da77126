#pragma once

#include <string>

/// What the build knows about itself.
namespace BuildInfo
{
std::string Version();
/// The checkout that this program was built from.
std::string SourceDir();
} // namespace BuildInfo
