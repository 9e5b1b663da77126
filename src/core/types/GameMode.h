#pragma once

#include "platform/Enum.h"

/// Whether the player is in the restaurant or on a side map.
NAMED_ENUM(GameMode, Normal, Universe);
/// The side maps.
NAMED_ENUM(Universe, None, Moon, Farm);
