/*
 * Feeds arbitrary bytes to the readers of saves and cloud answers. Input that does not parse just
 * ends the run; input that does must survive being written and read again, and a mismatch is
 * thrown so that the fuzzer reports it.
 */
#include "fuzz/Feeds.h"

#include "platform/SaveEncoding.h"
#include "platform/Settings.h"
#include "playerdata/cloud/CloudResponses.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/services/BaseResponse.h"

#include <stdexcept>

#include <fmt/format.h>

namespace
{
/// What was read must be written so that it reads the same, or the next launch would lose it.
void CheckRoundTrip(const Json& json)
{
    const std::string written = json.Dump();
    const std::optional<Json> again = Json::TryParse(written);
    if (!again || !(*again == json))
        throw std::logic_error(fmt::format("{:.200} does not read back as itself", written));
}

void ReadJson(std::string_view text)
{
    if (const std::optional<Json> json = Json::TryParse(text))
        CheckRoundTrip(*json);
}
} // namespace

void Feeds::SaveFile(std::string_view bytes)
{
    if (bytes.empty())
        return;
    // The high bit of the first byte picks the path, and the rest is the input: 0x41 means plain
    // JSON, 0xC1 goes through Decode.
    const bool enciphered = static_cast<unsigned char>(bytes.front()) & 0x80;
    bytes.remove_prefix(1);
    if (!enciphered)
        return ReadJson(bytes);
    if (const std::optional<std::string> text = SaveEncoding::Decode(bytes, Settings().savePassword))
        ReadJson(*text);
}

void Feeds::CloudAnswer(std::string_view body)
{
    if (const std::optional<VersionCloud> version = BaseResponse<VersionCloud>::Unwrap(body))
        CheckRoundTrip(ToJson(*version));
    const std::optional<UserDataCloudModel> model = BaseResponse<UserDataCloudModel>::Unwrap(body);
    const std::optional<UserDataCloud> copy = model ? TryReadJson<UserDataCloud>(model->data) : std::nullopt;
    if (!copy)
        return;
    CheckRoundTrip(ToJson(*copy));
    // The copy's string members are read as JSON of their own and checked the same way. The lambda
    // only reads them, so the const_cast leads to no change.
    ForEachMember(const_cast<UserDataCloud&>(*copy), [](std::string_view, const std::string& text) { ReadJson(text); });
}
