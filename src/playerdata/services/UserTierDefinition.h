#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/time/Routine.h"

namespace UserTierDefinition::Runtime
{
/// The player's tier and country: asked of a web service once per installation, then kept in the preferences.
class UserTierDefinition : public MonoSingleton<UserTierDefinition>
{
public:
    static constexpr const char* PlayerPrefsKey = "UserTier";

    void FetchUserTierDefinition();

    int Tier() const { return tier == 0 ? 3 : tier; }
    /// Empty until known.
    const std::string& Country() const { return country; }
    const std::string& CountryCode() const { return countryCode; }

private:
    Routine Fetch();
    bool ReadCache();

    int tier = 0;
    std::string country;
    std::string countryCode;
};
} // namespace UserTierDefinition::Runtime

using UserTier = UserTierDefinition::Runtime::UserTierDefinition;
