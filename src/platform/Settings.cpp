/*
 * Fills the settings from a JSON file and then from environment variables, so the variables win.
 * One table ties each outside name to a member, and both sources go through it: a new setting
 * needs a row there as well as its field. A problem with the file ends the load with a
 * `ContentError` that begins with the path.
 */
#include "platform/Settings.h"

#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
struct Key
{
    std::string_view name;
    std::string Settings::*field;
};

constexpr Key keys[] = {
    {"save_password", &Settings::savePassword},
    {"cloud_url", &Settings::cloudUrl},
    {"cloud_user", &Settings::cloudUser},
    {"cloud_password", &Settings::cloudPassword},
    {"user_tier_url", &Settings::userTierUrl},
    {"account_id", &Settings::accountId},
    {"account_name", &Settings::accountName},
    {"account_picture", &Settings::accountPicture},
    {"sign_in_client_id", &Settings::signInClientId},
    {"group_url", &Settings::groupUrl},
    {"chat_url", &Settings::chatUrl},
    {"contact_url", &Settings::contactUrl},
    {"store_id", &Settings::storeId},
    {"ads_key", &Settings::adsKey},
    {"attribution_token", &Settings::attributionToken},
    {"test_devices", &Settings::testDevices},
};

std::string VariableOf(std::string_view key)
{
    std::string variable = "BISTRO_";
    // `std::toupper` is undefined for negative values, which a plain `char` above 127 can be;
    // hence the unsigned type.
    for (const unsigned char letter : key)
        variable += static_cast<char>(std::toupper(letter));
    return variable;
}

Json ParseFile(const std::string& path)
{
    // The file holds passwords, and editors create files that everyone can read.
    std::string reason;
    const std::optional<std::string> text = DataFolder::ReadPrivate(path, reason);
    if (!text)
        throw ContentError(fmt::format("{}: cannot read the file: {}", path, reason));
    try
    {
        return Json::Parse(*text);
    }
    catch (const JsonError& error)
    {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}
} // namespace

void Settings::Load(const std::string& folder)
{
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link still goes to `ReadFile`
    // instead of passing for an absent file.
    if (const fs::path path = fs::path(folder) / "settings.json";
        !folder.empty() && fs::exists(fs::symlink_status(path, error)))
        ReadFile(path);
    // A variable that is set but empty counts too: an empty BISTRO_CLOUD_URL clears an address
    // that the file gave.
    for (const Key& key : keys)
        if (const char* value = std::getenv(VariableOf(key.name).c_str()))
            this->*key.field = value;
}

void Settings::ReadFile(const std::string& path)
{
    const Json json = ParseFile(path);
    if (!json.IsObject())
        throw ContentError(fmt::format("{}: expected an object", path));
    // Members are assigned as they are met: when the third one throws, the first two stay assigned
    // and the environment is not read.
    for (const auto& [name, value] : json.AsObject())
    {
        const Key* key = std::ranges::find(keys, name, &Key::name);
        if (key == std::end(keys))
            throw ContentError(fmt::format("{}: unknown setting \"{}\"", path, name));
        if (!value.IsString())
            throw ContentError(fmt::format("{}: \"{}\" must be a text in quotes", path, name));
        this->*key->field = value.AsString();
    }
}
