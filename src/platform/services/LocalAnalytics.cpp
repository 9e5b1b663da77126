/*
 * Writes events and crash tags as JSON lines and answers configuration lookups from a map in
 * memory. Each record goes through `Write`, which drops it until collection is enabled.
 * `SetDefaults` replaces the whole map, so it has to precede `Fetch`, which lays the overlay's
 * values over it.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace
{
constexpr std::string_view previousFile = "analytics.previous.jsonl";
constexpr std::string_view overlayFile = "remote-config.json";
} // namespace

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    Json::Members members;
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { members.emplace_back(parameter.name, value); }, parameter.value);
    Write(Json().Set("event", name).Set("parameters", std::move(members)));
}

std::string LocalAnalytics::Value(const std::string& key) const
{
    return values.contains(key) ? values.at(key) : "";
}

void LocalAnalytics::SetCrashKey(const std::string& key, const std::string& value)
{
    Write(Json().Set("crash_key", key).Set("value", value));
}

void LocalAnalytics::SetCrashUser(const std::string& userId)
{
    Write(Json().Set("crash_user", userId));
}

bool LocalAnalytics::ReadOverlay()
{
    try
    {
        // Without an overlay file this parses an empty object, so the fetch succeeds and the
        // defaults stand.
        const Json overlay = Json::Parse(DataFolder::S()->Read(overlayFile).value_or("{}"));
        // Values are kept as text, so anything but a string is stored as its JSON: true becomes
        // "true".
        for (const auto& [key, value] : overlay.AsObject())
            values[key] = value.IsString() ? value.AsString() : value.Dump();
        return true;
    }
    catch (const JsonError& error)
    {
        Log::Warning("{}: {}", DataFolder::S()->Locate(overlayFile), error.what());
        return false;
    }
}

void LocalAnalytics::Write(Json line)
{
    if (!collecting)
        return;
    const std::string text = line.Set("time", Clock::Device().ToIso()).Dump() + '\n';
    DataFolder* folder = DataFolder::S();
    // The rename is tried only when the line would pass the limit; if it fails, the line is
    // dropped and the file does not grow.
    if (folder->Size(file) + text.size() <= largestFile || folder->Rename(file, previousFile))
        folder->Append(file, text);
}
