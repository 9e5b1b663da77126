/*
 * Answers every question about time from the one source mounted for the run. Device and Trusted
 * pass straight through to it, and the other times are worked out from those two.
 */
#include "platform/Clock.h"

#include "platform/PerRun.h"
#include "platform/SystemClock.h"

namespace
{
struct Mounted : PerRun<Mounted>
{
    std::shared_ptr<ClockSource> source = std::make_shared<VirtualClock>();
};
} // namespace

void Clock::Mount(std::shared_ptr<ClockSource> source)
{
    // The previous source is let go here, but lives on if the caller still shares it.
    Mounted::S()->source = std::move(source);
}

std::shared_ptr<ClockSource> Clock::OpenSystem()
{
    return std::make_shared<SystemClock>();
}

DateTime Clock::Device()
{
    return Mounted::S()->source->Device();
}

DateTime Clock::Trusted()
{
    return Mounted::S()->source->Trusted();
}

DateTime Clock::Local()
{
    return Device() + Mounted::S()->source->ZoneOffset();
}

TimeSpan Clock::Until(DateTime moment)
{
    return moment - Trusted();
}

TimeSpan Clock::Since(DateTime moment)
{
    return std::max(Trusted() - moment, TimeSpan());
}

void Clock::Remember()
{
    Mounted::S()->source->Remember();
}
