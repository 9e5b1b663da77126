#pragma once

#include "platform/PerRun.h"

#include <string>
#include <string_view>

/// What differs between installations: passwords, addresses and the keys of outside services.
///
/// Each field is a key of settings.json in the data folder, and a variable of the environment that overrides it:
/// `cloudUrl` is "cloud_url" and BISTRO_CLOUD_URL. Tests assign the fields. With none set, nothing uses the network.
class Settings : public PerRun<Settings>
{
public:
    /// Reads settings.json from `folder` when it is there, then the environment. No folder: the environment alone.
    /// Throws a `ContentError` when the file is broken.
    void Load(const std::string& folder);

    std::string savePassword = "bistro.save";

    std::string cloudUrl;
    std::string cloudUser = "admin";
    std::string cloudPassword;
    std::string userTierUrl;

    /// The account that signing in gives. Without an id, signing in is cancelled.
    std::string accountId;
    std::string accountName;
    std::string accountPicture;
    std::string signInClientId;

    /// The links of the settings screen.
    std::string groupUrl;
    std::string chatUrl;
    std::string contactUrl;
    /// The game's name in the store; without one there is no store page.
    std::string storeId;

    std::string adsKey;
    std::string attributionToken;
    /// Ids of the devices that attribution ignores, parted by commas.
    std::string testDevices;

private:
    void ReadFile(const std::string& path);
};
