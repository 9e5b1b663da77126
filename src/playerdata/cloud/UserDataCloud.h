#pragma once

#include "platform/Json.h"

/// A whole save as it travels: the JSON text of each record under its key, empty where the record has no file.
struct UserDataCloud
{
    std::string General, Time, TimeUniverse, Tutorial, Universe, User, Multiplier, MultiplierUniverse, Human,
        HumanUniverse, Special, Collection, Upgrade, UpgradeUniverse, Machine, MachineUniverse, AchievementLotto,
        MerchantLotto, DailyLotto, Rookie, Helper, Farm, Shop, RemoteConfig, Chest;

    JSON_MEMBERS(General, Time, TimeUniverse, Tutorial, Universe, User, Multiplier, MultiplierUniverse, Human,
                 HumanUniverse, Special, Collection, Upgrade, UpgradeUniverse, Machine, MachineUniverse,
                 AchievementLotto, MerchantLotto, DailyLotto, Rookie, Helper, Farm, Shop, RemoteConfig, Chest);
};
