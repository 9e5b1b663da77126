/*
 * Starts each launch with fresh counters, and holds interstitials back after a rewarded ad.
 */
#include "playerdata/records/GeneralSave.h"

#include "core/events/EventBus.h"

void GeneralSave::Fix()
{
    for (auto* counters : {&appearVip, &popupVip, &rewardVip, &rewardVipUniverse})
        counters->Clear();
    rendspecial.Clear();
    // Overwrites the stamp of the previous launch, so whatever compares the days has to read it
    // before `Fix`.
    CheckInTime = Clock::Trusted();
    countBetween = 0;
}

bool GeneralSave::IsShowInterAds() const
{
    return Ads && Clock::Since(LastTimeShowRewardAds) >= TimeSpan::FromMinutes(1);
}

void GeneralSave::SetAds(bool on)
{
    Ads = on;
    PostEvent(EventID::ChangeAds, on);
}

TimeSpan GeneralSave::TimeIn() const
{
    return Clock::Since(CheckInTime);
}

void GeneralSave::ClampDiscord()
{
    Discord = true;
    Save();
}

void GeneralSave::ShowSetting()
{
    FirtSetting = true;
    Save();
}
