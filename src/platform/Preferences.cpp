/*
 * Reads a JSON object of texts into a map at construction, answers lookups from that map alone,
 * and writes the whole map back at each change. Without a file the map starts empty.
 */
#include "platform/Preferences.h"

#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace
{
constexpr std::string_view file = "preferences.json";
}

Preferences::Preferences()
{
    const std::optional<std::string> text = DataFolder::S()->Read(file);
    if (!text)
        return;
    try
    {
        const Json json = Json::Parse(*text);
        for (const auto& [key, value] : json.AsObject())
            values[key] = value.AsString();
    }
    catch (const JsonError& error)
    {
        Log::Warning("{}: {}", DataFolder::S()->Locate(file), error.what());
        // Set writes under this same name, so a file left here would be overwritten by the next
        // change.
        DataFolder::S()->MoveAside(file);
    }
}

std::string Preferences::Get(const std::string& key, const std::string& fallback) const
{
    return Has(key) ? values.at(key) : fallback;
}

void Preferences::Set(const std::string& key, const std::string& value)
{
    values[key] = value;
    DataFolder::S()->Write(file, Json(Json::Members(values.begin(), values.end())).Dump());
}
