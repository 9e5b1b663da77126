/*
 * A readable record in the preferences settles the tier without a request. Otherwise a routine
 * asks the web service, stores a good answer and loads it through `ReadCache`, so both ways fill
 * the fields alike.
 */
#include "playerdata/services/UserTierDefinition.h"

#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "playerdata/services/BaseResponse.h"

namespace UserTierDefinition::Runtime
{
namespace
{
struct UserTierModel
{
    int tier = 0;
    std::string country;
    std::string country_code;

    JSON_MEMBERS(tier, country, country_code);
};

using ResponseModel = BaseResponse<UserTierModel>;
} // namespace

void UserTierDefinition::FetchUserTierDefinition()
{
    // With no address configured nothing is asked, and `Tier` keeps answering 3.
    if (!ReadCache() && !Settings::S()->userTierUrl.empty())
        StartEngineRoutine(this, Fetch());
}

Routine UserTierDefinition::Fetch()
{
    const HttpRequest request{.url = Settings::S()->userTierUrl + "/api/user-tier/get"};
    const std::shared_ptr<const HttpResponse> response = HttpClient::S()->Send(request);
    while (!response->done)
        co_await Frames(1);
    // A failed or unreadable answer stores nothing, so a later call asks again.
    if (const std::optional<UserTierModel> model = ResponseModel::Unwrap(response->body))
    {
        Preferences::S()->Set(PlayerPrefsKey, ToJson(*model).Dump());
        ReadCache();
    }
}

bool UserTierDefinition::ReadCache()
{
    const std::optional<UserTierModel> model = TryReadJson<UserTierModel>(Preferences::S()->Get(PlayerPrefsKey));
    if (!model)
        return false;
    // The fields change only after the whole record was read.
    tier = model->tier;
    country = model->country;
    countryCode = model->country_code;
    return true;
}
} // namespace UserTierDefinition::Runtime
