/*
 * Holds the tutorial overlay's two enums and the fixed numbers of the tutorials.
 */
#pragma once

#include "platform/Enum.h"

namespace Vorn::Tutorial
{
// `Click` has the overlay hold the hand beside its target; `Move` is for a hand that glides
// between two nodes.
NAMED_ENUM(HandType, Click, Move);
// `Black` and `Transparent` each show a node of their own and set the scene's `LockTutorial`,
// which `None` clears.
NAMED_ENUM(LockType, Black, Transparent, None);
} // namespace Vorn::Tutorial

using Vorn::Tutorial::HandType;
using Vorn::Tutorial::LockType;

/// The tutorials, by the numbers that saves hold.
namespace Tut
{
// A number in use must keep its meaning, or old saves would point at another tutorial. The numbers
// have gaps, such as 5 to 7, so they are no range to loop over.
inline constexpr int UnlockStation = 1;
inline constexpr int UpgradeStation = 2;
inline constexpr int Upgrades = 3;
inline constexpr int Renovate = 4;
inline constexpr int Booster = 5;
inline constexpr int Merge = 7;
inline constexpr int Tip = 8;
inline constexpr int Chest = 9;
inline constexpr int Collection = 10;
inline constexpr int Zephyrix = 11;
inline constexpr int Miner = 12;
inline constexpr int Season = 13;
inline constexpr int Skill = 14;
inline constexpr int Rookie = 15;
inline constexpr int HelperButton = 16;
inline constexpr int LeaderBoard = 17;
inline constexpr int Rate = 18;
inline constexpr int GiftBox = 31;
inline constexpr int StaffReset = 61;
inline constexpr int SecondGiftBox = 62;
inline constexpr int Shop = 101;
inline constexpr int Package = 102;
inline constexpr int SpecialCard = 131;
inline constexpr int SpecialScreen = 132;
inline constexpr int HelperInvite = 161;
inline constexpr int StaffButton = 611;
inline constexpr int UniverseOffer = 1001;
inline constexpr int UniverseIcon = 1002;
inline constexpr int UniverseLeaderBoard = 1003;
} // namespace Tut
