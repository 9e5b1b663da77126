#include "platform/services/Services.h"

#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/Settings.h"

#include <random>

#include <fmt/format.h>

namespace
{
/// Gives the account that the settings name; without one the player has cancelled.
class LocalSignIn : public SignInService
{
public:
    void SignIn(const Configuration&, std::function<void(const Result&)> answer) override
    {
        const Settings* settings = Settings::S();
        Result result;
        if (!settings->accountId.empty())
        {
            LoginData& account = result.account.emplace();
            account.UserId = settings->accountId;
            account.DisplayName = settings->accountName;
            account.ImageUrl = settings->accountPicture;
        }
        answer(result);
    }
};

/// A desktop has no id to give, so with a cloud server set it makes one up for the installation.
class LocalDevice : public DeviceService
{
public:
    std::string PlatformName() const override { return "Linux"; }
    bool IsSupported() const override { return !Settings::S()->cloudUrl.empty(); }

    std::string Id() override
    {
        constexpr const char* key = "DeviceId";
        if (IsSupported() && !Preferences::S()->Has(key))
        {
            // Not the run's generator: two installations with the same seed must still differ.
            std::random_device entropy;
            Preferences::S()->Set(key, fmt::format("{:08x}{:08x}", entropy(), entropy()));
        }
        return IsSupported() ? Preferences::S()->Get(key) : "";
    }
};

class LocalStore : public StoreService
{
public:
    void OpenPage() override
    {
        if (const std::string& id = Settings::S()->storeId; !id.empty())
            Desktop::S()->OpenLink("market://details?id=" + id);
    }
};
} // namespace

Services::Services()
    : analytics(std::make_unique<LocalAnalytics>()), signIn(std::make_unique<LocalSignIn>()),
      device(std::make_unique<LocalDevice>()), attribution(std::make_unique<AttributionService>()),
      social(std::make_unique<SocialService>()), notifications(std::make_unique<NotificationService>()),
      store(std::make_unique<LocalStore>())
{
}
