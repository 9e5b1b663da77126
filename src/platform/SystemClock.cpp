/*
 * Derives a time that changes to the wall clock do not move while the process runs: a computed
 * boot moment plus the uptime. The constructor settles that moment from the stored anchor or the
 * device's clock, then stores it again. `Remember` also records the latest time reached, below
 * which the next launch does not start.
 */
#include "platform/SystemClock.h"

#include "platform/DataFolder.h"
#include "platform/JsonMapping.h"

#include <ctime>
#include <fstream>

namespace
{
constexpr std::string_view anchorFile = "clock.json";

struct Anchor
{
    std::string boot;
    DateTime bootTime;
    DateTime lastSeen;

    JSON_MEMBERS(boot, bootTime, lastSeen);
};

TimeSpan ReadClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

/// Keeps counting while the machine sleeps.
TimeSpan Uptime()
{
    return ReadClock(CLOCK_BOOTTIME);
}

Anchor ReadAnchor()
{
    try
    {
        return FromJson<Anchor>(Json::Parse(DataFolder::S()->Read(anchorFile).value_or("{}")));
    }
    catch (const JsonError&)
    {
        // The default anchor has an empty boot, which matches no boot, so the constructor falls
        // back on the device's clock.
        return {};
    }
}
} // namespace

std::string SystemClock::CurrentBoot()
{
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

SystemClock::SystemClock(std::string boot) : boot(std::move(boot))
{
    const Anchor anchor = ReadAnchor();
    // Two unknown boots would both be empty and compare equal, pairing an old boot time with an
    // unrelated uptime.
    const bool sameBoot = !anchor.boot.empty() && anchor.boot == this->boot;
    const TimeSpan uptime = Uptime();
    const DateTime now = sameBoot ? anchor.bootTime + uptime : SystemClock::Device();
    // Time never starts before the last one seen: with 12:00 stored, a device clock at 11:00 and
    // one hour of uptime, the boot time becomes 11:00 and trusted time begins at 12:00.
    bootTime = std::max(now, anchor.lastSeen) - uptime;
    // Comes last, since it stores a time computed from `bootTime`.
    SystemClock::Remember();
}

DateTime SystemClock::Device() const
{
    return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

DateTime SystemClock::Trusted() const
{
    return bootTime + Uptime();
}

TimeSpan SystemClock::ZoneOffset() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

void SystemClock::Remember()
{
    DataFolder::S()->Write(anchorFile, ToJson(Anchor{boot, bootTime, SystemClock::Trusted()}).Dump());
}
