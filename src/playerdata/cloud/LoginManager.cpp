/*
 * Runs a sign-in attempt from request to announcement: the service's result comes back to a
 * delegate, which starts a routine that waits a frame, writes a successful account into the user
 * record and only then raises the event.
 */
#include "playerdata/cloud/LoginManager.h"

#include "core/app/DataManager.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"

void LoginManager::OnInit()
{
    configuration = {.webClientId = Settings::S()->signInClientId, .requestIdToken = true};
}

void LoginManager::Login()
{
    Log::Info("Login");
    Services::S()->signIn->SignIn(configuration,
                                  Delegate<void(const SignInService::Result&)>(this, &LoginManager::OnSignedIn));
}

void LoginManager::OnSignedIn(const SignInService::Result& result)
{
    if (result.account)
        Log::Info("Signed in");
    else if (result.error.empty())
        Log::Info("Canceled");
    else
        Log::Info("Got Unexpected Exception?!? {}", result.error);
    StartRoutine(this, Announce(result.account));
}

// Takes the account by value, because the routine resumes a frame later, when the caller's result
// may be gone. `data` points into that copy, or is null without an account.
Routine LoginManager::Announce(std::optional<LoginData> account)
{
    Log::Info("============= Login Handle =============");
    co_await Frames(1);
    const LoginData* data = account ? &*account : nullptr;
    SetDataLogin(data);
    OnLogin.Raise(data);
}

void LoginManager::SetDataLogin(const LoginData* data)
{
    if (!data)
        return;
    UserSave* user = DataManager::Save->User();
    user->googleId = data->UserId;
    user->name = data->DisplayName;
    user->avatar = data->ImageUrl;
    // Must come before the write, so that the file gets the bounded texts.
    user->KeepTextsInBounds();
    user->Save();
}
