#pragma once

#include "platform/Enum.h"

namespace Vorn::Remote
{
NAMED_ENUM(EventType, None = -1, Noel, Moon, Lotto, Jerwelry, Farm, Universe);
}

/// The point-shop events.
NAMED_ENUM(Point, None, Noel, Jerwelry);
/// What completes a step of a side map's pass.
NAMED_ENUM(EventCompleteType, Unlock, Upgrade, AllUpgrade);
NAMED_ENUM(LottoMissionType, Ads, Online, Ticket, Customer);
NAMED_ENUM(RookieMissionType, Checkin, CompleteLevelInZone, CompleteZone, OpenGoldenChest, Ads, OpenSeasonChest,
           Customer, Upgrade, HaveRareEquipment, HaveEpicEquipment, UpgradeEquipment, Diamond);
