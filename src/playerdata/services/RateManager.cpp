/*
 * A review is asked for by opening the store page.
 */
#include "playerdata/services/RateManager.h"

#include "platform/services/Services.h"

void RateManager::OpenStoreReview()
{
    Services::S()->store->OpenPage();
}
