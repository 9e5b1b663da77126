#pragma once

#include "platform/Enum.h"

/// What a one-time restaurant upgrade does.
NAMED_ENUM(UpgradeType, Profit, Human, AllProfit, Recruit, Open, CookingTime);
/// What an `Open` upgrade adds to the floor.
NAMED_ENUM(OpenType, Table, BigTable, OutDoor, Shuttle, BigShuttle);
/// What a station's milestone grants; `Machine` is another cooking spot.
NAMED_ENUM(UpgradeMachineType, Profit, Machine, Diamond, CookingTime);
