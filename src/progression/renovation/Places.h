#pragma once

#include "engine/draw/Sprite.h"

/// The names and pictures of zones and of their levels.
namespace Places
{
std::string Name(int zone);
std::string Name(int zone, int level);
Sprite Picture(int zone);
Sprite Picture(int zone, int level);
} // namespace Places
