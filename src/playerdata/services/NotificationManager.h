#pragma once

#include "playerdata/services/ServiceManager.h"

/// Prepares the daily reminder whenever the game goes to the background.
class NotificationManager : public ServiceManager<NotificationManager, AppManager::Notification>
{
private:
    void OnAppPause(bool paused) override;
    void Alert();
};
