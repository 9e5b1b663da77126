/*
 * Start-up is a chain of callbacks from the service: the dependency check leads to the defaults
 * and a fetch, and a successful fetch copies the server's values into the save. `IsInit` opens the
 * gate in `Send` in the middle of that chain.
 */
#include "playerdata/services/AnalyticsManager.h"

#include "core/app/DataManager.h"
#include "core/events/EventBus.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "playerdata/DatasaveManager.h"

namespace
{
AnalyticsService* Service()
{
    return Services::S()->analytics.get();
}

/// The entries of the record that the server may set.
AnalyticsService::Values RemoteEntries()
{
    // The text may stand anywhere in the key, so "ab_x" and "tab" both pass.
    AnalyticsService::Values entries;
    for (const auto& [key, value] : DataManager::Save->RemoteConfig()->Configs)
        if (key.find("ab") != key.npos)
            entries[key] = value;
    return entries;
}
} // namespace

void AnalyticsManager::OnStart()
{
    Service()->CheckDependencies(Delegate<void(const std::string&)>(this, &AnalyticsManager::OnDependenciesChecked));
}

void AnalyticsManager::OnDependenciesChecked(const std::string& problem)
{
    Service()->EnableCollection();
    if (!problem.empty())
    {
        Log::Info("Analytics are unavailable: {}", problem);
        PostEvent(EventID::RemoteConfigComplete);
        return;
    }
    Service()->SetDefaults(RemoteEntries());
    // From here on `Send` lets events through, whatever the fetch brings.
    IsInit = true;
    Service()->Fetch(Delegate<void(bool)>(this, &AnalyticsManager::OnFetched));
}

void AnalyticsManager::OnFetched(bool succeeded)
{
    if (!succeeded)
        return;
    // `RemoteEntries` returns a copy, so the loop does not walk the map it writes to. A key that
    // the save lacks is not added.
    for (const auto& entry : RemoteEntries())
        DataManager::Save->RemoteConfig()->Configs[entry.first] = Service()->Value(entry.first);
    PostEvent(EventID::RemoteConfigComplete);

    const std::string& userId = DataManager::Save->User()->uId;
    Service()->SetCrashKey("uId", userId);
    Service()->SetCrashUser(userId);
}

void AnalyticsManager::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) const
{
    if (IsInit)
        Service()->LogEvent(name, parameters);
}
