#pragma once

#include <functional>
#include <optional>
#include <string>

/// The account that a sign-in gave.
struct LoginData
{
    std::string UserId;
    std::string IdToken;
    std::string Email;
    std::string DisplayName;
    std::string AuthCode;
    std::string ImageUrl;
};

/// Signs the player in to an account.
class SignInService
{
public:
    struct Configuration
    {
        std::string webClientId;
        bool requestIdToken = false;
    };

    /// With neither an account nor an error, the player cancelled.
    struct Result
    {
        std::optional<LoginData> account;
        std::string error;
    };

    virtual ~SignInService() = default;
    virtual void SignIn(const Configuration& configuration, std::function<void(const Result&)> answer) = 0;
};
