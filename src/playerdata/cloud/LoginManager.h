#pragma once

#include "engine/base/Event.h"
#include "engine/time/Routine.h"
#include "platform/services/SignInService.h"
#include "playerdata/services/ServiceManager.h"

/// Signs the player in, and copies the account into the user record.
class LoginManager : public ServiceManager<LoginManager, AppManager::Login>
{
public:
    void Login();
    /// Harmless with none.
    void SetDataLogin(const LoginData* data);

    /// Raised once per attempt, a frame after its result; with nothing when it failed or was cancelled.
    Event<const LoginData*> OnLogin;

private:
    void OnInit() override;
    void OnSignedIn(const SignInService::Result& result);
    Routine Announce(std::optional<LoginData> account);

    SignInService::Configuration configuration;
};
