/*
 * Activates the social service at once if it is already initialised, otherwise from the callback
 * of `Init`; a failed start is only logged.
 */
#include "playerdata/services/SocialManager.h"

#include "engine/base/Delegate.h"
#include "engine/time/GameTime.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

void SocialManager::OnStart()
{
    SocialService& social = *Services::S()->social;
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Init(Callback(this, &SocialManager::InitCallback),
                    Delegate<void(bool)>(this, &SocialManager::OnHideGame));
}

void SocialManager::InitCallback()
{
    SocialService& social = *Services::S()->social;
    if (social.IsInitialized())
        social.ActivateApp();
    else
        Log::Info("The social service failed to initialise");
}

void SocialManager::OnHideGame(bool isGameShown)
{
    // Showing the game again sets the scale to 1, whatever it was before it was hidden.
    GameTime::SetScale(isGameShown ? 1 : 0);
}
