#include "playerdata/DatasaveManager.h"

#include "core/app/GameManager.h"
#include "database/DatabaseManager.h"
#include "platform/JsonMapping.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"
#include "playerdata/cloud/UserDataCloud.h"

#include <algorithm>

void DatasaveManager::Init()
{
    DataManager::Save = this;
    SaveStore::S()->Configure(encode, Settings::S()->savePassword);
    LoadData();
    FixData();
    general.Save();
}

bool DatasaveManager::IsOnSideMap()
{
    return GameManager::S() && GameManager::S()->Mode == GameMode::Universe;
}

std::vector<IDataSave*> DatasaveManager::Records()
{
    // clang-format off
    return {&general, &time, &timeUniverse, &tutorial, &universe, &user, &multiplier, &multiplierUniverse, &human,
            &humanUniverse, &special, &collection, &upgrade, &upgradeUniverse, &machine, &machineUniverse,
            &achievementLotto, &merchantLotto, &dailyLotto, &rookie, &helper, &farm, &shop, &remoteConfig, &chest};
    // clang-format on
}

// The configuration comes first: other repairs ask it which event is on.
std::vector<IDataSave*> DatasaveManager::InRepairOrder()
{
    std::vector<IDataSave*> records = Records();
    std::erase(records, &remoteConfig);
    records.insert(records.begin(), &remoteConfig);
    return records;
}

void DatasaveManager::LoadData()
{
    // Only the game's own records, each as its load would take it, and holding more than its key: whatever else a
    // journal holds, the game did not write it.
    SaveStore::S()->Recover([this](std::string_view key, const std::string& text) {
        const std::vector<IDataSave*> records = Records();
        const auto record = std::ranges::find(records, key, &IDataSave::Key);
        if (record == records.end())
            throw JsonError("the game has no such record");
        const std::optional<Json> json = ReadRawData(text, true);
        if (!json)
            throw JsonError("it holds nothing of the record");
        (*record)->Check(*json);
    });
    for (IDataSave* record : Records())
        SaveStore::S()->Load(record->Key(), [record](const Json& json) { record->Replace(json); });
}

void DatasaveManager::FixData()
{
    // Measured first, because the general record's repair renews the stamp.
    const bool isNewDay = Clock::Until(general.CheckInTime).Days() != 0;
    for (IDataSave* record : InRepairOrder())
        record->Fix();
    if (IsMoving())
        FinishMove();
    if (isNewDay)
        NextDay();
}

void DatasaveManager::Renovate()
{
    // This move's chests are still to come, whatever an earlier renovation of the same level brought.
    chest.Renovated = ChestsSave::NotRenovated;
    chest.Save();
    user.Clear();
    user.Save();
    FinishMove();
}

bool DatasaveManager::IsMoving() const
{
    const ZoneTable& zones = DataManager::Base->Zone;
    if (user.OldLevel < 0 || !zones.Find(user.OldZone, user.OldLevel))
        return false;
    const bool sameZone = zones.Find(user.OldZone, user.OldLevel + 1) != nullptr;
    return std::pair(user.Zone, user.Level) ==
           (sameZone ? std::pair(user.OldZone, user.OldLevel + 1) : std::pair(user.OldZone + 1, 0));
}

// Each step gives the same records however often it runs. Renovating happens in the campaign, so these are the
// campaign's copies.
void DatasaveManager::FinishMove()
{
    tutorial.Fix();
    tutorial.Save();
    human.Clear();
    human.Save();
    machine.Clear();
    machine.Save();
    const int chests = DataManager::Base->Zone.Find(user.OldZone, user.OldLevel)->Chest;
    chest.ReciveRenovation(user.OldZone * 100 + user.OldLevel, ChestData(ChestType::Wooden, chests));
    time.SetLastTimeOut();
    time.Save();
    upgrade.Clear();
    upgrade.Save();
}

// Written at once: after the new stamp is on file, the day would not roll again.
void DatasaveManager::NextDay()
{
    shop.NextDay();
    shop.Save();
    if (!remoteConfig.IsRunning(Vorn::Remote::EventType::Lotto))
        return;
    dailyLotto.NextDay();
    dailyLotto.Save();
    merchantLotto.NextDay();
    merchantLotto.Save();
}

void DatasaveManager::SaveData()
{
    for (const IDataSave* record : InRepairOrder())
        record->Save();
}

void DatasaveManager::OnAppPause(bool paused)
{
    if (!paused || !DataManager::Save)
        return;
    user.SettlePromises();
    if (!offlineEarningsDue)
        StampLeaveTime();
    achievementLotto.Tracking(LottoMissionType::Online, 1);
}

void DatasaveManager::StampLeaveTime()
{
    Time()->SetLastTimeOut();
    Time()->Save();
}

void DatasaveManager::ChangeMode()
{
    StampLeaveTime();
    offlineEarningsDue = true;
    (IsOnSideMap() ? human : humanUniverse).Synchronized();
}

void DatasaveManager::ClearUniverse()
{
    for (IDataSave* record : std::initializer_list<IDataSave*>{&timeUniverse, &universe, &multiplierUniverse,
                                                               &humanUniverse, &upgradeUniverse, &machineUniverse})
    {
        record->Renew();
        record->Fix();
        record->Save();
    }
}

std::string DatasaveManager::GetFileRawData(const std::string& key)
{
    try
    {
        return SaveStore::S()->Exists(key) ? SaveStore::S()->ReadText(key) : "";
    }
    catch (const JsonError& error)
    {
        Log::Error("Get file raw data Failed {}\n{}", error.what(), key);
        return "";
    }
}

UserDataCloud DatasaveManager::GetNewUserDataCloud()
{
    UserDataCloud copy;
    ForEachMember(copy, [](std::string_view key, std::string& text) { text = GetFileRawData(std::string(key)); });
    return copy;
}

std::optional<Json> DatasaveManager::ReadRawData(const std::string& text, bool quiet)
{
    try
    {
        Json json = Json::Parse(text);
        // What holds nothing but its key would start the player anew; it is no copy of a game.
        if (json.IsObject() &&
            std::ranges::any_of(json.AsObject(), [](const auto& member) { return member.first != "key"; }))
            return json;
        if (!quiet)
            Log::Error("Load raw data Failed the record holds nothing\n{}", text);
    }
    catch (const JsonError& error)
    {
        if (!quiet)
            Log::Error("Load raw data Failed {}\n{}", error.what(), text);
    }
    return std::nullopt;
}

void DatasaveManager::LoadFromRawData(IDataSave& record, const std::string& text)
{
    try
    {
        if (const std::optional<Json> json = ReadRawData(text))
            record.Replace(*json);
    }
    catch (const JsonError& error)
    {
        Log::Error("Load raw data Failed {}\n{}", error.what(), text);
    }
}

bool DatasaveManager::HasRecords(const UserDataCloud& copy)
{
    const Json texts = ToJson(copy);
    return std::ranges::any_of(texts.AsObject(), [](const auto& member) {
        return !member.second.AsString().empty() && ReadRawData(member.second.AsString(), true).has_value();
    });
}

namespace
{
/// The record as it stands, but for what every launch writes anew: the stamps of a launch and a pause, and the
/// identity that the server, the device and the sign-in give the user record, with the count of the copy taken.
Json Unstamped(const std::string& key, Json record)
{
    if (!record.IsObject())
        return record;
    for (const char* stamp : {"CheckInTime", "LastTimeOut"})
        if (record.Find(stamp))
            record.Set(stamp, {});
    if (key == "User")
        for (const char* identity : {"uId", "devicedId", "googleId", "name", "avatar", "CloudVersion"})
            if (record.Find(identity))
                record.Set(identity, {});
    return record;
}
} // namespace

bool DatasaveManager::IsOnFile(const UserDataCloud& copy)
{
    const Json texts = ToJson(copy);
    return std::ranges::all_of(texts.AsObject(), [](const auto& member) {
        const std::string& text = member.second.AsString();
        if (text.empty())
            return true;
        const std::optional<Json> copied = ReadRawData(text, true);
        const std::optional<Json> onFile = ReadRawData(GetFileRawData(member.first), true);
        return copied && onFile && Unstamped(member.first, *copied) == Unstamped(member.first, *onFile);
    });
}

bool DatasaveManager::OverwriteCurrentUserData(const UserDataCloud& copy)
{
    if (!HasRecords(copy))
    {
        Log::Warning("the cloud copy holds no record that can be read; the save stays as it is");
        return false;
    }
    // A server may offer the copy that was taken already, at every launch: it would fill the kept sets with itself.
    if (IsOnFile(copy))
    {
        Log::Info("the cloud copy is the save on file; nothing to replace");
        return false;
    }
    std::vector<std::string> keys;
    for (const IDataSave* record : Records())
        keys.push_back(record->Key());
    // A player who has not bought the first station yet has nothing to miss.
    constexpr int firstLesson = 1;
    const bool played = tutorial.IsComplete(firstLesson) || user.Zone > 0 || user.Level > 0;
    if (!SaveStore::S()->KeepSet(keys, played))
    {
        Log::Error("the save cannot be kept aside, so the cloud copy does not replace it");
        return false;
    }

    // The copy is on file whole or not at all: a launch finishes a restore that a kill cut short.
    const SaveStore::Together together;
    user.Promised.clear();
    const Json texts = ToJson(copy);
    for (IDataSave* record : Records())
        if (const std::string& text = texts[record->Key()].AsString(); !text.empty())
            LoadFromRawData(*record, text);
    // The copy's own number may lag behind the server's count, which would then offer the copy again at every launch.
    user.CloudVersion = std::max(user.CloudVersion, copy.code);
    offlineEarningsDue = true;
    FixData();
    SaveData();
    return true;
}
