/*
 * Decides at start-up whether attribution runs on this device, and hands ad revenue on together
 * with the name of the ad service.
 */
#include "playerdata/services/AttributionManager.h"

#include "platform/Settings.h"
#include "platform/Strings.h"
#include "playerdata/cloud/DeviceHelper.h"

namespace
{
bool InBlacklist(std::string_view deviceId)
{
    return std::ranges::count(Words(Settings::S()->testDevices), deviceId) > 0;
}
} // namespace

void AttributionManager::OnInit()
{
    std::string id;
    // `GetDeviceId` fills `id`, so it must come first. A device without an id counts as an
    // ordinary one and is tracked.
    const bool inBlackList = DeviceHelper::GetDeviceId(id) && InBlacklist(id);
    if (!inBlackList)
        InitAttribution(Settings::S()->attributionToken);
}

void AttributionManager::InitAttribution(const std::string& appToken)
{
    Services::S()->attribution->Start(appToken);
}

void AttributionManager::TrackingAdImpression(const PaidImpression& impression)
{
    Services::S()->attribution->TrackAdRevenue(Services::S()->ads->Name(), impression);
}
