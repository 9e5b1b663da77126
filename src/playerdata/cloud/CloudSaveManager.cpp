#include "playerdata/cloud/CloudSaveManager.h"

#include "core/app/DataManager.h"
#include "platform/Base64.h"
#include "platform/BuildInfo.h"
#include "platform/Log.h"
#include "platform/PerRun.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "playerdata/cloud/CloudResponses.h"
#include "playerdata/cloud/DeviceHelper.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/BaseResponse.h"

#include <compare>
#include <limits>

namespace
{
constexpr const char* appVersionKey = "AppVersion";
constexpr float timeoutSeconds = 15;
/// Far longer than "1.0.0", and short enough to be compared at every upload.
constexpr std::size_t longestVersion = 64;

/// The cloud address that was last refused, so that the refusal is logged once.
struct RefusedAddress : PerRun<RefusedAddress>
{
    std::string url;
};

using VersionCloudResponse = BaseResponse<VersionCloud>;
using UserDataResponse = BaseResponse<UserDataCloudModel>;

UserSave* User()
{
    return DataManager::Save->User();
}

template <class T>
const T* OrNothing(const std::optional<T>& value)
{
    return value ? &*value : nullptr;
}

bool CloudIsFromNewerGame()
{
    return CloudSaveManager::IsNewerVersion(Preferences::S()->Get(appVersionKey), BuildInfo::Version());
}

/// From UTF-8. A character that the set lacks becomes "?".
std::string ToLatin1(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80)
            bytes += text[i];
        else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size())
            bytes += static_cast<char>((lead << 6) | (text[++i] & 0x3F));
        else if (lead >= 0xC0)
            bytes += '?';
    }
    return bytes;
}

/// The ids and the profile that are set. The query and the form spell the first account's field differently.
HttpFields Identity(const char* accountField)
{
    const UserSave* user = User();
    return {{"uid", user->uId},          {"device_id", user->devicedId},    {accountField, user->googleId},
            {"apple_id", user->appleId}, {"facebook_id", user->facebookId}, {"name", user->name},
            {"avatar", user->avatar}};
}

bool IsUnset(const HttpFields::value_type& field)
{
    return field.second.empty();
}

std::string Query()
{
    HttpFields fields = Identity("google_id");
    // "uid" and "device_id" are sent even while empty.
    fields.erase(std::remove_if(fields.begin() + 2, fields.end(), IsUnset), fields.end());
    fields.emplace_back("platform", Services::S()->device->PlatformName());
    fields.emplace_back("version", BuildInfo::Version());
    return UrlEncode(fields);
}

HttpFields UploadForm(const Json& snapshot)
{
    HttpFields fields = Identity("googlde_id");
    std::erase_if(fields, IsUnset);
    fields.emplace_back("data", snapshot.Dump());
    fields.emplace_back("platform", Services::S()->device->PlatformName());
    fields.emplace_back("code", std::to_string(User()->CloudVersion));
    fields.emplace_back("version", BuildInfo::Version());
    return fields;
}
} // namespace

// The Basic credentials travel with every request, readable by anyone on the way unless the address is enciphered or
// never leaves this machine.
bool CloudSaveManager::IsConfigured()
{
    const std::string& url = Settings::S()->cloudUrl;
    if (url.empty() || !IsSentInTheClear(url))
        return !url.empty();
    if (std::exchange(RefusedAddress::S()->url, url) == url)
        return false;
    if (const std::string scheme = SchemeOf(url); scheme == "http")
        Log::Error("The cloud save stays off: its address is plain http to another machine, which would send the "
                   "password unenciphered. Give an https address.");
    else if (scheme.empty())
        Log::Error("The cloud save stays off: its address cannot be read. Give an https address.");
    else
        Log::Error("The cloud save stays off: its address is {}://, which it does not speak. Give an https address.",
                   scheme);
    return false;
}

std::string CloudSaveManager::Authenticate(const std::string& user, const std::string& password)
{
    return "Basic " + Base64::Encode(ToLatin1(user + ":" + password));
}

bool CloudSaveManager::IsNewerVersion(std::string_view version, std::string_view than)
{
    std::vector<std::string_view> left = Split(version, '.');
    std::vector<std::string_view> right = Split(than, '.');
    const std::size_t count = std::max(left.size(), right.size());
    left.resize(count, "0");
    right.resize(count, "0");
    for (std::size_t i = 0; i < count; ++i)
    {
        std::int64_t a = 0;
        std::int64_t b = 0;
        const auto order = ParseValue(left[i], a) && ParseValue(right[i], b) ? a <=> b : left[i] <=> right[i];
        if (std::is_neq(order))
            return std::is_gt(order);
    }
    return false;
}

void CloudSaveManager::CheckIdDevice()
{
    if (!User()->devicedId.empty())
        return;
    std::string id;
    if (!DeviceHelper::GetDeviceId(id))
    {
        Log::Info("ID: {} is not support!!!", ToLower(id));
        return;
    }
    User()->devicedId = ToLower(id);
    User()->Save();
}

void CloudSaveManager::GetVersion()
{
    Log::Info("Get Version");
    CheckIdDevice();
    if (User()->devicedId.empty())
        OnGetVersionCloud.Raise(nullptr);
    else
        Send("/version?" + Query(), std::nullopt, &CloudSaveManager::GetVersionHandle);
}

void CloudSaveManager::GetVersionHandle(const std::string& answer)
{
    Log::Info("============= Get Version Handle =============");
    const std::optional<VersionCloud> cloud = VersionCloudResponse::Unwrap(answer);
    if (cloud)
    {
        if (UserSave::Fits(cloud->uid, UserSave::LongestId, "The server's uid"))
            User()->uId = cloud->uid;
        User()->Save();
        if (UserSave::Fits(cloud->version, longestVersion, "The server's version"))
            Preferences::S()->Set(appVersionKey, cloud->version);
    }
    const bool wanted = cloud && cloud->code > User()->CloudVersion && !CloudIsFromNewerGame();
    OnGetVersionCloud.Raise(wanted ? &*cloud : nullptr);
}

void CloudSaveManager::GetUserData()
{
    Log::Info("Get User Data");
    Send("/get?" + Query(), std::nullopt, &CloudSaveManager::OnGetUserData);
}

void CloudSaveManager::OnGetUserData(const std::string& answer)
{
    Log::Info("============= Get User Data Handle =============");
    const std::optional<UserDataCloudModel> model = UserDataResponse::Unwrap(answer);
    const bool newer = model && model->code > User()->CloudVersion;
    std::optional<UserDataCloud> copy = newer ? TryReadJson<UserDataCloud>(model->data) : std::nullopt;
    if (copy)
        copy->code = model->code;
    // The save holds this copy already, so it is taken, and is not offered again at the next launch.
    if (copy && DatasaveManager::HasRecords(*copy) && DatasaveManager::IsOnFile(*copy))
    {
        Log::Info("the cloud copy is the save on file; nothing to replace");
        CountUpTo(model->code);
        copy.reset();
    }
    OnGetUserDataCloud.Raise(OrNothing(copy));
}

void CloudSaveManager::CountUpTo(int code)
{
    if (User()->CloudVersion >= code)
        return;
    User()->CloudVersion = code;
    User()->Save();
}

void CloudSaveManager::PostUserData()
{
    if (CloudIsFromNewerGame())
        return;
    CheckIdDevice();
    Log::Info("Post User Data");
    // Written first: the snapshot is read from the files, and must carry its own number.
    // At the top of its range the number stays: the server's copy is then never newer, and nothing overflows.
    User()->CloudVersion += User()->CloudVersion < std::numeric_limits<int>::max() ? 1 : 0;
    User()->Save();
    if (IsConfigured())
    {
        uploaded = ToJson(DataManager::Save->GetNewUserDataCloud());
        Send("/set", UploadForm(uploaded), &CloudSaveManager::PostUserDataHandle);
    }
    else
        OnPostUserDataCloud.Raise(nullptr);
}

void CloudSaveManager::PostUserDataHandle(const std::string& answer)
{
    Log::Info("============= Post User Data Handle =============");
    const std::optional<UserDataCloudModel> model = UserDataResponse::Unwrap(answer);
    const std::optional<UserDataCloud> copy = model ? TryReadJson<UserDataCloud>(model->data) : std::nullopt;
    // A server that counts the uploads itself may give this save's copy a higher number than the one sent; without it
    // the next launch would take the copy back over what was played since.
    if (copy && ToJson(*copy) == uploaded)
        CountUpTo(model->code);
    OnPostUserDataCloud.Raise(OrNothing(copy));
}

void CloudSaveManager::Send(const std::string& path, std::optional<HttpFields> form, Handler handler)
{
    if (!IsConfigured())
    {
        (this->*handler)({});
        return;
    }
    const Settings* settings = Settings::S();
    Log::Info("Cloud request {}", path);
    const HttpRequest request{
        .url = settings->cloudUrl + "/api/v1/user_data" + path,
        .headers = {{"AUTHORIZATION", Authenticate(settings->cloudUser, settings->cloudPassword)}},
        .form = std::move(form),
        .timeoutSeconds = timeoutSeconds};
    StartEngineRoutine(this, Await(HttpClient::S()->Send(request), handler));
}

Routine CloudSaveManager::Await(std::shared_ptr<const HttpResponse> response, Handler handler)
{
    while (!response->done)
        co_await Frames(1);
    if (!response->Succeeded())
        Log::Info("Cloud request failed: {}", response->status ? std::to_string(response->status) : response->error);
    (this->*handler)(response->Succeeded() ? response->body : "");
}
