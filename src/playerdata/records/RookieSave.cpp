/*
 * Runs a time-limited set of missions that opens once. `Open` sets the window, creates the
 * counters and seeds them from what the player has already done; afterwards progress comes in
 * through `Tracking`, which checks the window, posts and writes. `Count` does the bare arithmetic
 * for both paths. Claims are kept as lists, so that a repeated one changes nothing.
 */
#include "playerdata/records/RookieSave.h"

#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

using enum RookieMissionType;

std::optional<RookieMissionType> RookieSave::MissionToOwn(Rarity rarity)
{
    if (rarity == Rarity::Rare)
        return HaveRareEquipment;
    if (rarity == Rarity::Epic)
        return HaveEpicEquipment;
    return std::nullopt;
}

void RookieSave::Fix()
{
    if (!CheckInTime.IsSet())
        CheckInTime = OpenTime;
}

bool RookieSave::Enable() const
{
    return IsOpen && Clock::Until(LastTime).IsPositive();
}

void RookieSave::Open()
{
    if (std::exchange(IsOpen, true))
        return;
    OpenTime = CheckInTime = Clock::Trusted();
    // The end must be set before `Tracking`, which ignores progress outside the window. The
    // counters must exist before the equipment is seeded, because `Count` skips a mission without
    // an entry.
    LastTime = OpenTime.AddDays(DataManager::Live->GameConfig.TimeRookie);
    AddMissions();
    SeedLevels();
    SeedEquipment();
    Tracking(Checkin, 1);
}

void RookieSave::AddMissions()
{
    for (const auto& [type, row] : DataManager::Base->RookieMission.Dictionary)
    {
        if (type != UpgradeEquipment)
        {
            // These two hold a position, and 0 already stands for the first zone or level, so -1
            // marks that none is completed.
            Mission.Add(type, type == CompleteLevelInZone || type == CompleteZone ? -1 : 0);
            continue;
        }
        // A target of 30005 asks for 3 pieces of level 5, and the remainder 5 becomes the key.
        // Targets that share a level share one counter.
        for (const std::int64_t target : row.Target)
            if (target != -1)
                Equipment.Add(static_cast<double>(target % PackStep), 0);
    }
}

void RookieSave::SeedLevels()
{
    const UserSave* user = DataManager::Save->User();
    // The current level is not finished yet, so zone 2, level 3 seeds 20002. At level 0 the last
    // level of the zone before counts instead: zone 1 with 5 levels gives 10004.
    if (user->Level > 0)
        Mission[CompleteLevelInZone] = user->Zone * PackStep + user->Level - 1;
    else if (const ZoneEntity* previous = DataManager::Base->Zone.Dictionary.Find(user->Zone - 1))
        Mission[CompleteLevelInZone] = previous->Zone * PackStep + previous->Dictionary.Count() - 1;
    if (user->Zone > 0)
        Mission[CompleteZone] = user->Zone - 1;
}

void RookieSave::SeedEquipment()
{
    for (const auto& [id, piece] : DataManager::Save->Collection()->Equipment)
    {
        const EquipmentEntity* row = DataManager::Base->Equipment.Dictionary.Find(id);
        if (!row || !piece->IsOwned())
            continue;
        if (const auto mission = MissionToOwn(row->Rarity))
            Count(*mission, 1);
        // Adds 1 for each level the piece has reached: a level 7 piece counts for 3 and 5, but not
        // for 10.
        for (auto& [level, pieces] : Equipment)
            pieces += level <= piece->Level;
    }
}

void RookieSave::CheckDay()
{
    Day = Clock::Since(OpenTime).Days();
    if (const int days = Clock::Since(CheckInTime).Days())
    {
        // Moves on by whole days, which keeps the opening's time of day as the boundary. An
        // absence of three days still counts as one check-in.
        CheckInTime = CheckInTime + TimeSpan(days * TimeSpan::TicksPerDay);
        Tracking(Checkin, 1);
    }
}

void RookieSave::Tracking(RookieMissionType type, double value)
{
    if (!Enable())
        return;
    Count(type, value);
    PostEvent(EventID::TrackingRookie, type);
    Save();
}

void RookieSave::Count(RookieMissionType type, double value)
{
    const UserSave* user = DataManager::Save->User();
    // Ignores `value` and stores the player's position, so it must run while the user record still
    // names the level just finished.
    if (type == CompleteLevelInZone)
        Mission[type] = user->Zone * PackStep + user->Level;
    else if (type == CompleteZone)
        Mission[type] = user->Zone;
    else if (type == UpgradeEquipment && Equipment.Contains(value))
        ++Equipment[value];
    else if (double* total = Mission.Find(type))
        *total += value;
}

bool RookieSave::IsReceived(RookieMissionType type, int day) const
{
    const std::vector<int>* days = Received.Find(type);
    return days && std::ranges::count(*days, day) > 0;
}

void RookieSave::Receive(const RookieMissionEntity& entity, int day)
{
    if (IsReceived(entity.Type, day))
        return;
    // `at` throws for a day outside the list before the claim is recorded.
    Point += entity.Point.at(day);
    Received[entity.Type].push_back(day);
}

bool RookieSave::IsRewarded(int milestone) const
{
    return std::ranges::count(Rewarded, milestone) > 0;
}

void RookieSave::Reward(int milestone)
{
    if (!IsRewarded(milestone))
        Rewarded.push_back(milestone);
}
