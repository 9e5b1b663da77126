#include "platform/SaveStore.h"

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SaveEncoding.h"

#include <fmt/format.h>

namespace
{
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr int keptSets = 3;

std::string SetName(int number)
{
    return fmt::format("Save.replaced-{}", number);
}

std::string PathOf(std::string_view key)
{
    return std::string("Save/").append(key);
}

std::string Marked(std::string_view text)
{
    return std::string(byteOrderMark).append(text);
}

std::string Unmarked(const std::string& text)
{
    return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}
} // namespace

void SaveStore::Configure(bool encode, std::string password)
{
    this->encode = encode;
    this->password = std::move(password);
}

bool SaveStore::IsEncoding() const
{
    return encode && DataFolder::S()->IsOnDisk();
}

bool SaveStore::Exists(std::string_view key) const
{
    return DataFolder::S()->Exists(PathOf(key));
}

void SaveStore::Write(std::string_view key, const Json& json)
{
    if (const auto found = blocked.find(key); found != blocked.end())
    {
        if (Exists(key) && !DataFolder::S()->MoveAside(PathOf(key)))
            return;
        blocked.erase(found);
    }
    const std::string content = Marked(json.Dump());
    DataFolder::S()->Write(PathOf(key), IsEncoding() ? Marked(SaveEncoding::Encode(content, password)) : content);
}

std::string SaveStore::ReadText(std::string_view key) const
{
    std::optional<std::string> text = DataFolder::S()->Read(PathOf(key));
    if (!text)
        throw JsonError("the file cannot be read");
    if (IsEncoding())
        text = SaveEncoding::Decode(Unmarked(*text), password);
    if (!text)
        throw JsonError("the file is damaged, or was written with another password");
    return Unmarked(*text);
}

void SaveStore::Load(std::string_view key, const std::function<void(const Json&)>& read)
{
    try
    {
        if (Exists(key))
            read(Json::Parse(ReadText(key)));
    }
    catch (const JsonError& error)
    {
        DataFolder* folder = DataFolder::S();
        const std::optional<std::string> aside = folder->MoveAside(PathOf(key));
        if (!aside)
            blocked.emplace(key);
        Log::Error("{}: {}; starting anew and keeping it as {}", folder->Locate(PathOf(key)), error.what(),
                   aside ? folder->Locate(*aside) : "it is");
        const std::string& file = aside.value_or(PathOf(key));
        kept.push_back({.folder = folder->Locate("Save"), .name = file.substr(file.rfind('/') + 1)});
    }
}

bool SaveStore::KeepSet(const std::vector<std::string>& keys)
{
    DataFolder* folder = DataFolder::S();
    if (folder->Exists(SetName(keptSets)) && !folder->Remove(SetName(keptSets)))
        return false;
    for (int number = keptSets - 1; number > 0; --number)
        if (folder->Exists(SetName(number)) && !folder->Rename(SetName(number), SetName(number + 1)))
            return false;
    for (const std::string& key : keys)
        if (const std::optional<std::string> bytes = folder->Read(PathOf(key)))
            if (!folder->Write(fmt::format("{}/{}", SetName(1), key), *bytes))
                return false;
    kept.push_back({.isSet = true, .folder = folder->Locate(SetName(1))});
    return true;
}
