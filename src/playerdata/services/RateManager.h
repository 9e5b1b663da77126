#pragma once

#include "playerdata/services/ServiceManager.h"

/// Sends the player to the store to leave a review.
class RateManager : public ServiceManager<RateManager, AppManager::Rate>
{
public:
    void OpenStoreReview();
};
