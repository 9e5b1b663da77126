#pragma once

#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

/// When the player last left a mode's restaurant: offline earnings are paid for the time since.
struct TimeSave final : DataSave<TimeSave>
{
    using DataSave::DataSave;

    void SetLastTimeOut() { LastTimeOut = Clock::Trusted(); }
    TimeSpan TimeOut() const { return Clock::Since(LastTimeOut); }

    /// A new restaurant has earned nothing yet, whatever the device clock says.
    DateTime LastTimeOut = Clock::Trusted();

    JSON_MEMBERS(key, LastTimeOut);
};
