/*
 * Lights the rookie event's dots, on the day tabs and on the button that leads to them. Both ask
 * RookieProgress whether something can be claimed, and both ask again when progress is tracked or
 * a mission is claimed.
 */
#include "events/rookie/RookieBadges.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "engine/markup/Binder.h"
#include "events/rookie/RookieProgress.h"

void UINotiTabRookie::OnWake()
{
    RegisterListener(EventID::TrackingRookie, {this, &UINoti::UpdateNoti});
    Channels::S()->evtReceivedMissionRookie.AddListener({this, &UINotiTabRookie::OnReceived});
}

bool UINotiTabRookie::HasNoti()
{
    return RookieProgress::IsClaimable(index);
}

void UINotiTabRookie::OnReceived(int day)
{
    // The event carries the claimed mission's day, and a claim on one day can't change another
    // day's dot.
    if (day == index)
        UpdateNoti();
}

void UINotiTabRookie::Bind(Binder& binder)
{
    UINoti::Bind(binder);
    BIND(index);
}

void UINotiButtonRookie::OnWake()
{
    RegisterListener(EventID::TrackingRookie, {this, &UINotiButtonRookie::OnTracking});
    Channels::S()->evtReceivedMissionRookie.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiButtonRookie::HasNoti()
{
    // Days that aren't open yet need no check here, since IsClaimable returns false for them.
    for (int day = 0; day <= RookieProgress::LastDay; ++day)
        if (RookieProgress::IsClaimable(day))
            return true;
    return false;
}

void UINotiButtonRookie::OnTracking()
{
    // Progress never puts the dot out.
    if (!IsNoti)
        UpdateNoti();
}

REGISTER_COMPONENT(UINotiTabRookie);
REGISTER_COMPONENT(UINotiButtonRookie);
