#pragma once

#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

/// A mode's running booster.
struct MultiplierSave final : DataSave<MultiplierSave>
{
    using DataSave::DataSave;

    /// Zero or negative once the booster has run out.
    TimeSpan TimeBoost() const { return Clock::Until(LastTimeBoost); }
    void ResetBoost() { Boost = 0; }

    /// Extends a running booster, or starts one.
    void AddBoostTime(int seconds)
    {
        LastTimeBoost = std::max(LastTimeBoost, Clock::Trusted()).AddSeconds(seconds);
        ++Boost;
    }

    DateTime LastTimeBoost;
    /// Activations since it last ran out.
    int Boost = 0;

    JSON_MEMBERS(key, LastTimeBoost, Boost);
};
