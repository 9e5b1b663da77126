#pragma once

#include "platform/DateTime.h"

#include <memory>

/// Where a run gets the time of day from.
class ClockSource
{
public:
    virtual ~ClockSource() = default;

    virtual DateTime Device() const = 0;
    virtual DateTime Trusted() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan ZoneOffset() const { return {}; }
    /// Keeps what the next launch needs to carry on from here.
    virtual void Remember() {}
};

/// Time that passes only when told to. It can outlive a run, to serve a relaunch.
class VirtualClock : public ClockSource
{
public:
    explicit VirtualClock(DateTime start = DateTime::FromDate(2025, 3, 1, 12)) : now(start) {}

    void Set(DateTime time) { now = time; }
    void Advance(TimeSpan span) { now = now + span; }
    /// Moves the device clock alone, as a player would in the system's settings.
    void ShiftDevice(TimeSpan span) { deviceShift = deviceShift + span; }

    DateTime Device() const override { return now + deviceShift; }
    DateTime Trusted() const override { return now; }

private:
    DateTime now;
    TimeSpan deviceShift;
};

/// The run's two clocks, both in UTC.
namespace Clock
{
/// Until a source is mounted, a run has a `VirtualClock` that stands still.
void Mount(std::shared_ptr<ClockSource> source);
/// The machine's clocks. The trusted one keeps its bearings in the data folder, so mount that first.
std::shared_ptr<ClockSource> OpenSystem();

/// What the machine says, which the player can change.
DateTime Device();
/// Ignores changes of the device clock until the machine restarts, and never goes back.
DateTime Trusted();
/// The device clock in the local time zone.
DateTime Local();
/// Trusted time left until a moment; negative once it has passed.
TimeSpan Until(DateTime moment);
/// Trusted time gone by since a moment; zero while it lies ahead.
TimeSpan Since(DateTime moment);
/// Call it when the app is paused, before the data folder is synced.
void Remember();
} // namespace Clock
