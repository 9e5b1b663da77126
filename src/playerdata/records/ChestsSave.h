#pragma once

#include "core/loot/Payloads.h"
#include "playerdata/records/DataSave.h"

/// A recruitment season: its featured special, and that special's chance in the season chest.
struct SeasonData
{
    /// False when the configuration leaves no season at all; its section and button are then hidden.
    bool Exists() const { return Id != -1; }

    int Id = -1;
    float Rate = 0;
};

/// The chests waiting to be opened, the counts toward guaranteed prizes, the free chest and the season.
struct ChestsSave final : DataSave<ChestsSave>
{
    static constexpr int NotRenovated = -1;

    using DataSave::DataSave;
    void Fix() override;

    /// Adds pending chests, and writes.
    void ReciveReward(const ChestData& reward);
    /// Adds the chests that renovating a level brings, once for that level however often the move is finished, and
    /// writes. `level` is numbered as `Renovated`.
    void ReciveRenovation(int level, const ChestData& reward);
    void OpenReward(ChestType type);
    /// The live entry of the next chest to offer, or null. Season chests are never offered.
    std::shared_ptr<ChestData> GetReward() const;

    /// Each counts an opening, and tells whether this one has the guaranteed prize.
    bool OpenEquipmentGoldren();
    bool OpenSpecialGoldren();
    bool OpenRewardSeason();
    bool OpenSpecialSeason();
    void ResetSpecialGoldren();
    void ResetRewardSeason();
    void ResetSpecialSeason();

    /// Starts the very first wait for a free chest, and writes if it did.
    void InitOpenTime();
    void NextOpenTime();
    void OpenAds() { --Ads; }
    void TimesNotiChest() { ++NotiChest; }

    /// Starts the very first season, and writes if it did.
    void InitSeasonTime();
    SeasonData GetSeason();
    /// Starts the next season from now, writes and posts `NextSeasonTime`.
    void NextSeasonTime();

    OrderedMap<ChestType, std::shared_ptr<ChestData>> Rewards;
    /// Openings left until the guaranteed prize. `Fix` turns -1 into the whole period.
    int CountEquipmentGolden = -1;
    int CountSpecialGolden = -1;
    int CountRewardSeason = -1;
    int CountSpecialSeason = -1;
    /// When the wooden chest becomes free.
    DateTime LastOpenTime;
    /// When the season ends.
    DateTime LastSeasonTime;
    int Season = 0;
    /// Free chests opened so far.
    int NotiChest = 0;
    /// Openings for an ad that are left before the next free one.
    int Ads = -1;
    /// The last level, numbered zone * 100 + level, whose renovation has brought its chests; -1 for none. Written with
    /// the chests, so a renovation that is finished again at a launch cannot bring them twice.
    int Renovated = NotRenovated;

    JSON_MEMBERS(key, Rewards, CountEquipmentGolden, CountSpecialGolden, CountRewardSeason, CountSpecialSeason,
                 LastOpenTime, LastSeasonTime, Season, NotiChest, Ads, Renovated);

private:
    ChestData& Pending(ChestType type);
    void StartSeason(int index);

    /// Parsed once per run.
    std::optional<std::vector<SeasonData>> seasons;
};
