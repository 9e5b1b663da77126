#pragma once

#include "platform/Clock.h"

/// The machine's clocks. Trusted time is the uptime added to an anchor, which a launch inherits from the previous
/// one unless the machine has restarted in between.
class SystemClock : public ClockSource
{
public:
    /// Names the machine's current boot; empty when that is unknown.
    static std::string CurrentBoot();

    explicit SystemClock(std::string boot = CurrentBoot());

    DateTime Device() const override;
    DateTime Trusted() const override;
    TimeSpan ZoneOffset() const override;
    void Remember() override;

private:
    std::string boot;
    DateTime bootTime;
};
