#pragma once

#include "core/types/FloorTypes.h"

class Worker;

/// Puts the level in play into a later state at no cost, for pictures, benchmarks and tests.
namespace Staging
{
/// Opens every station, and gives it that many level-ups or all that it has.
void OpenStations(int stationLevel);
/// The same, and carries out every upgrade.
void BuyEverything(int stationLevel);
/// Fills every staff slot, by way of gift boxes.
void HireFullStaff();
/// Raises every hand, and every one hired later, to the highest level that a merge reaches with the stations open.
void RaiseStaff();
/// Puts up the helper's offer, which otherwise comes now and then, so that the HUD's side columns are at their longest.
void OfferHelper();
/// Hands the player what a long game gathers: cards of every special, some of them at work on the floor, chests of
/// every kind unless `chests` is false, and every piece of equipment. The floor must have its staff.
void GiveCollection(bool chests = true);
/// Turns a plain worker of that kind into the special character, owned with that many stars.
Worker* CastSpecial(int id, int stars, HumanType kind);
} // namespace Staging
