#pragma once

#include "core/types/LiveEventTypes.h"
#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

struct AchievementLottoEntity;

/// The lotto event's missions.
struct AchievementLottoSave final : DataSave<AchievementLottoSave>
{
    explicit AchievementLottoSave(std::string key);
    void Fix() override;

    /// Counts the minutes for the `Online` mission, which a new day arms again.
    void CheckIn();
    /// Counts progress while the lotto runs, writes and posts `TrackingAchievementLotto`.
    void Tracking(LottoMissionType type, double value);
    void Claim(const AchievementLottoEntity& entity);
    void Clear();

    /// Milestones claimed.
    OrderedMap<LottoMissionType, int> Milestone;
    /// Progress toward the next one; for `Online`, those reached but not claimed.
    OrderedMap<LottoMissionType, double> Mission;
    /// When minutes were last counted, on the trusted clock like the counting itself.
    DateTime LastTimeOut = Clock::Trusted();
    bool IsCheckOnline = true;
    double Minute = 0;

    JSON_MEMBERS(key, Milestone, Mission, LastTimeOut, IsCheckOnline, Minute);

private:
    void ResetMissions();
    void CheckOnline();
    int Target(const AchievementLottoEntity& entity) const;
};

/// How often each row of the lotto's merchant was taken.
struct MerchantLottoSave final : DataSave<MerchantLottoSave>
{
    static constexpr int FreeRow = 0;

    using DataSave::DataSave;
    void Fix() override { Count.Add(FreeRow, 0); }

    int GetCount(int row) const { return Count.Get(row); }
    void Buy(int row) { ++Count[row]; }
    void NextDay() { Count[FreeRow] = 0; }
    void Clear() { Count = {{FreeRow, 0}}; }

    OrderedMap<int, int> Count{{FreeRow, 0}};

    JSON_MEMBERS(key, Count);
};

/// The lotto's daily check-in.
struct DailySave final : DataSave<DailySave>
{
    using DataSave::DataSave;

    /// Takes today's reward, and writes.
    void Recive();
    void NextDay();
    void Clear();

    /// The index of the next reward.
    int Day = 0;
    /// Today's was taken.
    bool Rewarded = false;

    JSON_MEMBERS(key, Day, Rewarded);
};
