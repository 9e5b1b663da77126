/*
 * Each pause schedules the reminder anew, from the time at that moment.
 */
#include "playerdata/services/NotificationManager.h"

#include "engine/text/Localization.h"
#include "platform/Clock.h"
#include "platform/services/Services.h"

namespace
{
constexpr int reminderHour = 20;
}

void NotificationManager::OnAppPause(bool paused)
{
    if (paused)
        Alert();
}

void NotificationManager::Alert()
{
    const DateTime now = Clock::Trusted();
    // Cutting the ticks to whole days gives midnight, then the hour is added. At 19:00 the first
    // reminder is today at 20:00; at 20:00 or later it is tomorrow's.
    const DateTime today = DateTime(now.Ticks() - now.Ticks() % TimeSpan::TicksPerDay).AddHours(reminderHour);
    Services::S()->notifications->Schedule(Translate("Notification_Msg"), today > now ? today : today.AddDays(1),
                                           TimeSpan::FromDays(1));
}
