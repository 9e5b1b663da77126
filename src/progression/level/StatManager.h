#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

struct HelperData;
struct StatData;

/// Fills the table of global stats when a level wakes, and keeps it in step with every source of bonuses.
class StatManager : public Component
{
public:
    static constexpr double Forever = -1;

    /// Each is undone after that many seconds of real time.
    void AddStat(const StatData& data, double seconds = Forever);
    void RemoveStat(const StatData& data, double seconds = Forever);

protected:
    void OnWake() override;

private:
    void AddShopBonuses();
    void Listen();
    void AddStars(int special, int from, int to);
    void OnUpStarSpecial(int special);
    void OnHelper(const HelperData& helper);
    void OnUnHelper(const HelperData& helper);
    Routine After(double seconds, void (StatManager::*change)(const StatData&, double), StatData data);
};
