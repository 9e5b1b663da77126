#pragma once

#include "core/types/LiveEventTypes.h"
#include "core/types/RewardTypes.h"
#include "playerdata/records/DataSave.h"

struct RookieMissionEntity;

/// The event that every new player gets once: its window, its missions' progress and what was claimed.
struct RookieSave final : DataSave<RookieSave>
{
    /// Packs zone and level, or count and equipment level, as `first * PackStep + second`.
    static constexpr int PackStep = 10000;

    using DataSave::DataSave;
    void Fix() override;

    /// The mission that counts pieces of that rarity, if one does.
    static std::optional<RookieMissionType> MissionToOwn(Rarity rarity);

    bool Enable() const;
    /// Starts the event, counting what the player already has, and writes. A second call does nothing.
    void Open();
    /// Brings `Day` up to date, and counts one check-in on a new day.
    void CheckDay();
    /// Counts progress while the event runs, posts `TrackingRookie` and writes.
    void Tracking(RookieMissionType type, double value);

    bool IsReceived(RookieMissionType type, int day) const;
    /// Claims a mission's points for that day, once.
    void Receive(const RookieMissionEntity& entity, int day);
    bool IsRewarded(int milestone) const;
    void Reward(int milestone);

    /// Running totals; for the level and zone missions, the last one completed, or -1.
    OrderedMap<RookieMissionType, double> Mission;
    /// How many pieces have reached each level that a mission asks for.
    OrderedMap<double, int> Equipment;
    /// The days claimed.
    OrderedMap<RookieMissionType, std::vector<int>> Received;
    /// The point milestones claimed.
    std::vector<int> Rewarded;
    int Point = 0;
    bool IsOpen = false;
    /// When it ends.
    DateTime LastTime;
    DateTime OpenTime;
    /// The start of the day last checked in.
    DateTime CheckInTime;
    /// Whole days since it opened.
    int Day = 0;

    JSON_MEMBERS(key, Mission, Equipment, Received, Rewarded, Point, IsOpen, LastTime, OpenTime, CheckInTime, Day);

private:
    void AddMissions();
    void SeedLevels();
    void SeedEquipment();
    void Count(RookieMissionType type, double value);
};
