/*
 * Reads and rewrites the save records of the running game: it moves to a level or side map, starts
 * an event, completes tutorials, and dumps, hashes or patches the state. StartAt, StartEvent and
 * SetState first wait for the save to load. State joins the scene name and the records' dumps into
 * one object; Checksum hashes its text, and SetState finds a record by the same key.
 */
#include "script/Driver.h"

#include "core/app/GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "platform/Strings.h"
#include "playerdata/DatasaveManager.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

namespace
{
constexpr int allTutorials[] = {1,  2,  3,  4,  5,  7,   8,   9,   10,  11,  12,  13,   14,   15,  16,
                                17, 18, 31, 61, 62, 101, 102, 131, 132, 161, 611, 1001, 1002, 1003};

/// A copy of `json` with `value` at the path.
Json With(Json json, std::span<const std::string_view> path, const Json& value)
{
    if (path.empty())
        return value;
    // A numeric step into an array lengthens it when needed: index 2 in an array of one item gives
    // max(1, 3) = 3 items, with a default value between the old item and the new.
    if (int index = 0; json.IsArray() && ParseValue(path[0], index))
    {
        Json::Array items = json.AsArray();
        items.resize(std::max<size_t>(items.size(), index + 1));
        items[index] = With(items[index], path.subspan(1), value);
        return items;
    }
    json.Set(path[0], With(json[path[0]], path.subspan(1), value));
    return json;
}

void MoveToLevel(std::string_view scene)
{
    DatasaveManager& save = *DataManager::Save;
    // "Zone2_15" loses its prefix and splits into zone 2 and level 15. The caller has checked that
    // the prefix is there.
    const std::vector<std::string_view> numbers = Split(scene.substr(std::string_view("Zone").size()), '_');
    if (!ParseValue(numbers.front(), save.user.Zone) || !ParseValue(numbers.back(), save.user.Level))
        throw ScriptError(fmt::format("{} is no level", scene));
    save.user.OldLevel = -1;
    save.user.Clear();
    save.human.Clear();
    save.machine.Clear();
    save.upgrade.Clear();
    GameManager::S()->Mode = GameMode::Normal;
}
} // namespace

void Driver::AwaitData()
{
    WaitUntil([] { return DataManager::Save.Get() != nullptr; }, "the save to load");
}

void Driver::StartEvent(std::string_view type)
{
    AwaitData();
    RemoteConfigSave& remote = DataManager::Save->remoteConfig;
    remote.Renew();
    // "Lotto" gives the entry "Lotto,7".
    remote.Configs[RemoteConfigKey::Event] = fmt::format("{},7", type);
    FinishTutorials();
    GameManager::S()->Mode = GameMode::Normal;
    remote.CheckEvent();
}

void Driver::FinishTutorials()
{
    TutorialSave& tutorial = DataManager::Save->tutorial;
    tutorial.Fix();
    for (const int id : allTutorials)
        if (!tutorial.IsComplete(id))
            tutorial.Complete.push_back(id);
}

void Driver::StartAt(std::string_view scene, std::string_view file)
{
    AwaitData();
    // Checked before a record is touched, so that an unknown name leaves the save as it was.
    if (!Scene::Exists(file.empty() ? scene : file))
        throw ScriptError(fmt::format("there is no scene {}", file.empty() ? scene : file));

    DatasaveManager& save = *DataManager::Save;
    GameManager::S()->KillAll();
    GameManager::S()->IsShowPackage = false;
    if (scene.starts_with("Zone"))
        MoveToLevel(scene);
    else
    {
        // An event that already runs is kept as it is rather than started afresh.
        if (EnumName(save.remoteConfig.Universe) != scene)
            StartEvent(scene);
        save.ChangeMode();
        // A level that was never visited gives the side map its first staff, which must not come twice.
        if (save.user.OldLevel != save.user.Level)
            save.universe.Initialize();
        save.universe.Wellcome();
        GameManager::S()->Mode = GameMode::Universe;
    }
    FinishTutorials();
    save.Time()->SetLastTimeOut();
    // The records are written once all the changes above are made, and before the scene that plays
    // by them loads.
    for (const IDataSave* record : save.Records())
        record->Save();

    // A time scale left over from the scene before must not carry over into this one.
    GameTime::SetScale(1);
    Scene::S()->Load(std::string(file.empty() ? scene : file));
    Frames(3);
    if (Screen::FindVisible("UIWelcomeMap"))
        Back();
}

Json Driver::State() const
{
    Json state;
    state.Set("scene", Scene::S()->Name());
    // Before the save has loaded, the state holds the scene name alone.
    if (DataManager::Save)
        for (const IDataSave* record : DataManager::Save->Records())
            state.Set(record->Key(), record->Dump());
    return state;
}

std::uint64_t Driver::Checksum() const
{
    std::uint64_t hash = 0xcbf29ce484222325;
    // Read as unsigned, so that bytes above 127 do not spread their sign over the hash. The
    // product wraps around at 64 bits, which is well defined for unsigned numbers, and multiplying
    // after each byte makes their order count.
    for (const unsigned char byte : State().Dump())
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

void Driver::SetState(std::string_view path, const Json& value)
{
    AwaitData();
    const std::vector<std::string_view> steps = Split(path, '.');
    UserSave& user = DataManager::Save->user;
    // Through the record's own operation, so that the HUD hears of it.
    if (CurrencyType type{}; steps.size() == 3 && path.starts_with("User.Currency.") && ParseValue(steps[2], type))
    {
        user.SetCurrency(type, value.AsDouble());
        return user.Save();
    }
    for (IDataSave* record : DataManager::Save->Records())
        if (record->Key() == steps.front())
        {
            // The first step has chosen the record, and the rest lead into its dump: "User.Level"
            // changes `Level` in `User`. A path of one step replaces the whole record.
            record->Replace(With(record->Dump(), std::span(steps).subspan(1), value));
            return record->Save();
        }
    throw ScriptError(fmt::format("there is no record {}", steps.front()));
}
