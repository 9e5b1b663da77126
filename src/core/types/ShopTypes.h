#pragma once

#include "platform/Enum.h"

/// How a chest is paid for.
NAMED_ENUM(OwnType, Currency, Ads);
NAMED_ENUM(PackageType, Daily, StarterPack, Lotto, PiggyBank, RemoveAllAds, ClosetPack);
NAMED_ENUM(OfferType, SmallBox, BigBox, SmallBoxMoon, BigBoxMoon, SmallBoxFarm, BigBoxFarm, SmallBoxEvent, BigBoxEvent);
