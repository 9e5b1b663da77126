#pragma once

#include "playerdata/services/ServiceManager.h"

/// Starts the social network's service, and stops the game's time while that covers the game.
class SocialManager : public ServiceManager<SocialManager, AppManager::Social>
{
private:
    void OnStart() override;
    void InitCallback();
    void OnHideGame(bool isGameShown);
};
