#pragma once

#include "engine/base/Delegate.h"

#include <string>

/// Shows a rewarded ad and runs `earned` after it. When there is none to show, a toast says so.
void WatchAd(const std::string& placement, Callback earned);
