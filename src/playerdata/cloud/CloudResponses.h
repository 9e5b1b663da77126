#pragma once

#include "platform/Json.h"

/// What the server knows of the stored copy. The members that the game never reads are left out, here and below.
struct VersionCloud
{
    std::string uid;
    /// Of the game that uploaded it.
    std::string version;
    /// Counts the uploads.
    int code = 0;

    JSON_MEMBERS(uid, version, code);
};

/// The stored copy.
struct UserDataCloudModel
{
    /// The JSON text of a `UserDataCloud`.
    std::string data;
    int code = 0;

    JSON_MEMBERS(data, code);
};
