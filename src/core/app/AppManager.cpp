/*
 * Starts the online services one after another, handing each manager this component's node, and
 * fetches the user tier definition last. GameManager::OnStart calls it after DataManager::Init, so
 * the save is already loaded when the services start.
 */
#include "core/app/AppManager.h"

#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/cloud/LoginManager.h"
#include "playerdata/services/AdsManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "playerdata/services/AttributionManager.h"
#include "playerdata/services/NotificationManager.h"
#include "playerdata/services/RateManager.h"
#include "playerdata/services/SocialManager.h"
#include "playerdata/services/UserTierDefinition.h"

void AppManager::Init()
{
    Node* home = GetNode();
    ConversionManager::S()->Init(home);
    AnalyticsManager::S()->Init(home);
    AdsManager::S()->Init(home);
    RateManager::S()->Init(home);
    NotificationManager::S()->Init(home);
    LoginManager::S()->Init(home);
    SocialManager::S()->Init(home);
    AttributionManager::S()->Init(home);
    CloudSaveManager::S()->Init(home);
    UserTier::S()->FetchUserTierDefinition();
}
