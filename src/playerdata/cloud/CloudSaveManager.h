#pragma once

#include "engine/base/Event.h"
#include "engine/time/Routine.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "playerdata/services/ServiceManager.h"

struct UserDataCloud;
struct VersionCloud;

/// Keeps a copy of the save on the cloud server. Any failure, and a missing address, raises the request's event with
/// nothing and leaves the local save as it is.
class CloudSaveManager : public ServiceManager<CloudSaveManager, AppManager::Cloud>
{
public:
    /// Whether a server is set, at an address that keeps the credentials from others.
    static bool IsConfigured();
    /// The value of the Basic authorization header.
    static std::string Authenticate(const std::string& user, const std::string& password);
    /// Compares dot-separated fields as numbers, or as text where they are none.
    static bool IsNewerVersion(std::string_view version, std::string_view than);

    void GetVersion();
    void GetUserData();
    /// Uploads the record files, so write a change first. Never over a copy that a newer game made.
    void PostUserData();

    /// These two carry a value only when the server's copy should replace the local one.
    Event<const VersionCloud*> OnGetVersionCloud;
    Event<const UserDataCloud*> OnGetUserDataCloud;
    Event<const UserDataCloud*> OnPostUserDataCloud;

private:
    using Handler = void (CloudSaveManager::*)(const std::string& answer);

    void CheckIdDevice();
    /// Raises the count of uploads to the server's count of a copy that the save holds.
    void CountUpTo(int code);
    void Send(const std::string& path, std::optional<HttpFields> form, Handler handler);
    Routine Await(std::shared_ptr<const HttpResponse> response, Handler handler);

    void GetVersionHandle(const std::string& answer);
    void OnGetUserData(const std::string& answer);
    void PostUserDataHandle(const std::string& answer);

    /// The copy of the last upload, to know the server's answer for it.
    Json uploaded;
};
