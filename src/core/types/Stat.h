#pragma once

#include "platform/Enum.h"

/// The global figures that equipment, upgrades, boosts and skills raise.
NAMED_ENUM(Stat, None = -1, GoldReward, OfferGoldReward, BoostMultiplier, FoodProfit, TipChance, TipValue, Capital,
           OfflineTime, OrderTime, CustomerSpeed, CookingTime, RecruitTime, PerfectFood, WorkerSpeed, CompleteFood,
           SpawnHighLevel, SpeedUp, MachineSpeed, MachineUpgrade);

/// What one star of a special character improves.
NAMED_ENUM(Skill, None, RatioCooldownSkill, RatioExitSkill, ValueSkill, RatioValueSkill, MoveSpeed, WorkSpeed,
           MoveWorkSpeed, TipValue, TipChance, FoodProfit, MachineUpgrade);
