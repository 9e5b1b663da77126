#pragma once

#include "playerdata/services/ServiceManager.h"

struct PaidImpression;

/// Starts attribution, except on the studio's test devices, and reports the revenue of ads to it.
class AttributionManager : public ServiceManager<AttributionManager, AppManager::Attribution>
{
public:
    void TrackingAdImpression(const PaidImpression& impression);

private:
    void OnInit() override;
    void InitAttribution(const std::string& appToken);
};

/// The place of a second attribution service. None is wired, so it has nothing to do.
class ConversionManager : public ServiceManager<ConversionManager, AppManager::Conversion>
{
};
