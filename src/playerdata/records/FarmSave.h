#pragma once

#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

struct CompleteEventData;

/// A step of the side map's pass.
struct MissionFarmSave
{
    bool IsReached() const { return Mission != -1; }
    void OpenMission() { Mission = 0; }
    void ClampRewardNormal() { Normal = true; }
    void ClampRewardPremium() { Premium = true; }

    int Mission = -1;
    /// Whether the reward of each track was taken.
    bool Normal = false;
    bool Premium = false;

    JSON_MEMBERS(Mission, Normal, Premium);
};

/// A runner in the side map's race.
struct UserFarmSave
{
    void SetComplete(float value);
    void IncreaseComplete(float value);

    NullableString Name;
    /// In percent, to two decimals.
    float Complete = 0;
    /// When it reached 100.
    DateTime TimeComplete;

    JSON_MEMBERS(Name, Complete, TimeComplete);
};

/// The side-map event, whichever map it brings: the pass, and a race against made-up rivals.
struct FarmSave final : DataSave<FarmSave>
{
    static constexpr int RivalCount = 9;

    using DataSave::DataSave;
    void Fix() override;

    /// Adds the missing steps, and the runners when there are none.
    void Init();
    void Clear();
    void BuyPremium() { BoughtPremium = true; }
    /// Whether the side map's saved stations meet a step's condition.
    static bool IsMet(const CompleteEventData& condition);

    void UpdateName();
    /// Brings all runners up to date, and writes.
    void Update();
    /// Counts the player's completion from the stations.
    void Calculator();
    /// Advances the rivals by the time since their last advance.
    void CalculatorBot();
    /// Settles the player's place in the user record, and writes both.
    void EndLeaderboard();
    /// Indices into `Users`, best first. The player wins a tie.
    std::vector<int> Ranking() const;
    /// Counts an opening of the event's screen for the race's badge, and writes.
    void SetNotiLeaderBoard();

    /// The time left in the race, which closes before its event does.
    TimeSpan TimeLeaderBoard() const;
    TimeSpan TimeBot() const { return Clock::Since(LastTimeBot); }

    OrderedMap<int, std::shared_ptr<MissionFarmSave>> DicMission;
    /// The player, then the rivals.
    std::vector<std::shared_ptr<UserFarmSave>> Users;
    bool BoughtPremium = false;
    int NotiLeaderBoar = 0;
    DateTime LastTimeBot = Clock::Trusted();
    /// When the player first looked at the race.
    DateTime TimeStart;

    JSON_MEMBERS(key, DicMission, Users, BoughtPremium, NotiLeaderBoar, LastTimeBot, TimeStart);

private:
    void Fix201();
    UserFarmSave& Player();
    void SetRank() const;
    void UpdateRank();

    /// The station levels that make 100 percent; 0 until counted.
    int sum = 0;
};
