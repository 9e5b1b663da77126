/*
 * Turns the saved mission counters into a current value and a goal that can be compared, and into
 * the text of the mission. Targets and some counters hold two numbers packed in one, or count from
 * zero, so the constructor and Describe choose the reading by mission type. IsClaimable builds on
 * this to find a finished mission on an open day.
 */
#include "events/rookie/RookieProgress.h"

#include "database/DatabaseManager.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"

using enum RookieMissionType;

namespace
{
/// A zone and a level, or a count and an equipment level.
std::pair<int, int> Unpack(std::int64_t packed)
{
    // The first number is stored times PackStep and the second is the remainder: 2 * PackStep + 5
    // gives 2 and 5. The second must stay below PackStep.
    return {static_cast<int>(packed / RookieSave::PackStep), static_cast<int>(packed % RookieSave::PackStep)};
}

int LevelsCompletedIn(int zone, double lastCompleted)
{
    const auto [lastZone, lastLevel] = Unpack(static_cast<std::int64_t>(lastCompleted));
    // Once the player's last level lies in a later zone, the whole of this zone counts as done.
    if (lastZone > zone)
        return DataManager::Base->Zone.Dictionary.At(zone).Dictionary.Count();
    // Levels count from zero, so a last level of 4 in this zone means 5 completed. A zone not yet
    // reached gives 0.
    return lastZone == zone ? lastLevel + 1 : 0;
}
} // namespace

RookieProgress::RookieProgress(const RookieMissionEntity& mission, int day)
{
    const RookieSave* save = DataManager::Save->Rookie();
    const std::int64_t target = mission.Target.at(day);
    const auto [first, level] = Unpack(target);
    const double* counter = save->Mission.Find(mission.Type);
    switch (mission.Type)
    {
    case CompleteLevelInZone:
        current = counter ? LevelsCompletedIn(first, *counter) : 0;
        goal = level + 1;
        break;
    case CompleteZone:
        // Zones count from zero too, so a counter of 0 already means one zone is done. That is why
        // a missing counter must be told apart from 0.
        current = counter ? *counter + 1 : 0;
        goal = static_cast<double>(target + 1);
        break;
    case UpgradeEquipment:
        // Here the target packs a count first and an equipment level second, so the level picks
        // the saved tally and the count is the goal.
        current = save->Equipment.Get(level);
        goal = first;
        break;
    default:
        current = counter ? *counter : 0;
        goal = static_cast<double>(target);
    }
}

bool RookieProgress::IsSetOn(const RookieMissionEntity& mission, int day)
{
    // A target of -1 marks a day on which this mission isn't set.
    return mission.Target.at(day) != -1;
}

bool RookieProgress::IsClaimable(int day)
{
    const RookieSave* save = DataManager::Save->Rookie();
    if (!save->Enable() || save->Day < day)
        return false;
    for (const auto& [type, mission] : DataManager::Base->RookieMission.Dictionary)
        if (IsSetOn(mission, day) && !save->IsReceived(type, day) && RookieProgress(mission, day).IsComplete())
            return true;
    return false;
}

std::string RookieProgress::Describe(const RookieMissionEntity& mission, int day)
{
    const std::string term = fmt::format("Mission/{}", mission.Type);
    const std::int64_t target = mission.Target.at(day);
    const auto [first, level] = Unpack(target);
    // The zone and level count from zero in the data and from one in the text. The level comes
    // first here, while the equipment text below takes its count first.
    if (mission.Type == CompleteLevelInZone)
        return Translate(term, level + 1, first + 1);
    if (mission.Type == UpgradeEquipment)
        return Translate(term, first, level + 1);
    return Translate(term, mission.Type == CompleteZone ? target + 1 : target);
}
