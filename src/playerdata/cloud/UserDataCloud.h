#pragma once

#include "platform/Json.h"

/// A whole save as it travels: the JSON text of each record under its key, empty where the record has no file.
struct UserDataCloud
{
    std::string General, Time, TimeUniverse, Tutorial, Universe, User, Multiplier, MultiplierUniverse, Human,
        HumanUniverse, Special, Collection, Upgrade, UpgradeUniverse, Machine, MachineUniverse, AchievementLotto,
        MerchantLotto, DailyLotto, Rookie, Helper, Farm, Shop, RemoteConfig, Chest;
    /// The server's count of uploads when it gave this copy, which can be above the number that the copy's user record
    /// carries. It is not part of the copy, and 0 for one that came from elsewhere.
    int code = 0;

    JSON_MEMBERS(General, Time, TimeUniverse, Tutorial, Universe, User, Multiplier, MultiplierUniverse, Human,
                 HumanUniverse, Special, Collection, Upgrade, UpgradeUniverse, Machine, MachineUniverse,
                 AchievementLotto, MerchantLotto, DailyLotto, Rookie, Helper, Farm, Shop, RemoteConfig, Chest);
};
