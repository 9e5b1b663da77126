/*
 * Supplies defaults for the configuration and steps through the rotation of live events. The
 * stored text is parsed into `events`, the saved `CurrentEvent` is looked up there, and
 * `CheckEvent` moves on when the end time has passed. A step also derives the point and side map
 * from the event's type and resets the progress that the new event uses.
 */
#include "playerdata/records/RemoteConfigSave.h"

#include "core/config/Constant.h"
#include "platform/Strings.h"
#include "playerdata/DatasaveManager.h"

using Vorn::Remote::EventType;

namespace
{
constexpr int eventsTutorial = 101;

// Serves twice: it fills keys that a save lacks, and its rotation stands in when the stored one
// yields no entry. A stored value wins over a changed default.
constexpr std::pair<std::string_view, std::string_view> defaults[] = {
    {RemoteConfigKey::Season, "11,0.02|5,0.02|1,0.02|10,0.02|0,0.02|3,0.02|4,0.02|2,0.02|9,0.02|6,0.02|7,0.02|8,0.02"},
    {RemoteConfigKey::Multiplier, "0"},
    {RemoteConfigKey::Zephyrix, "a"},
    {RemoteConfigKey::Event, "Jerwelry,7|Farm,7|Lotto,7|Moon,7"}};

/// By name or by number; anything else is `Noel`.
EventType ParseEventType(std::string_view text)
{
    for (const EventType type : EnumValues<EventType>())
        if (text == EnumName(type) || text == std::to_string(static_cast<int>(type)))
            return type;
    return EventType::Noel;
}

std::vector<EventData> ParseRotation(std::string_view list)
{
    // Longer than the calendar is a mistake; what only runs past its end ends with it.
    const int mostDays = TimeSpan(DateTime::Max().Ticks()).Days();
    std::vector<EventData> rotation;
    for (const std::string_view entry : Split(list, '|'))
    {
        const std::vector<std::string_view> parts = Split(entry, ',');
        if (parts.size() < 2)
            continue;
        EventData event{ParseEventType(Trim(parts[0]))};
        // A bad entry is dropped alone: `Farm,0` goes, while a `Lotto,7` beside it stays. `None`
        // is refused because `EnableEvent` takes it to mean that no event is on.
        if (event.Type != EventType::None && ParseValue(Trim(parts[1]), event.Day) && event.Day >= 1 &&
            event.Day <= mostDays)
            rotation.push_back(event);
    }
    return rotation;
}

// The default suits records that are emptied whole; the others pass a narrower clear, so that the
// rest of the record survives.
template <class Record>
void ClearAndSave(Record& record, void (Record::*clear)() = &Record::Clear)
{
    (record.*clear)();
    record.Save();
}
} // namespace

std::string_view RemoteConfigKey::Default(std::string_view key)
{
    for (const auto& [name, value] : defaults)
        if (name == key)
            return value;
    return {};
}

RemoteConfigSave::RemoteConfigSave(std::string key) : DataSave(std::move(key))
{
    CheckInit();
}

void RemoteConfigSave::CheckInit()
{
    for (const auto& [name, value] : defaults)
        Configs.Add(std::string(name), std::string(value));
}

const std::vector<EventData>& RemoteConfigSave::Events()
{
    if (events.empty())
        events = ParseRotation(Configs.Get(RemoteConfigKey::Event));
    // `GetEvent` and the modulo in `CheckEvent` both rely on at least one entry.
    if (events.empty())
        events = ParseRotation(RemoteConfigKey::Default(RemoteConfigKey::Event));
    return events;
}

EventData RemoteConfigSave::Event()
{
    // Even this first read can change the saved fields, since `GetEvent` rewrites `CurrentEvent`
    // and its index.
    if (!_event)
        _event = GetEvent();
    return *_event;
}

// The type is what lasts between launches: the rotation, and so the index, may have changed.
EventData RemoteConfigSave::GetEvent()
{
    // `Events()` has to be called before the lines below, which read `events` directly and need it
    // filled. A type that has left the rotation falls back to entry 0.
    const auto found = std::ranges::find(Events(), CurrentEvent, &EventData::Type);
    currentEvent = found == events.end() ? 0 : static_cast<int>(found - events.cbegin());
    CurrentEvent = events.at(currentEvent).Type;
    return events[currentEvent];
}

TimeSpan RemoteConfigSave::EventTime() const
{
    return Clock::Until(LastEventTime);
}

bool RemoteConfigSave::EnableEvent()
{
    return Event().Type != EventType::None && EventTime().IsPositive();
}

bool RemoteConfigSave::EnablePointEvent()
{
    return EnableEvent() && Constant::Event2Point.Contains(Event().Type);
}

void RemoteConfigSave::CheckEvent()
{
    // A step would take the side map away from under the player.
    if (!DataManager::Save->Tutorial()->IsComplete(eventsTutorial) || DatasaveManager::IsOnSideMap())
        return;

    _event = GetEvent();
    // An unset time means that no event has started yet, which must not count as one that ended.
    const bool isOver = LastEventTime.IsSet() && LastEventTime < Clock::Trusted();
    if (isOver)
    {
        // Wraps at the end: from index 3 of four entries, (3 + 1) % 4 gives 0. The second lookup
        // then brings the index and the cached event in line with the new type.
        CurrentEvent = events[(currentEvent + 1) % events.size()].Type;
        _event = GetEvent();
    }
    // Before the clears, which size the pass from the new side map's table.
    Point = Constant::Event2Point.Get(CurrentEvent);
    Universe = Constant::Event2Universe.Get(CurrentEvent);
    if (isOver)
        ClearProgress();
    // A running event keeps its end, so a changed length first applies when an event starts. The
    // days run from now and not from the old end, so time away does not shorten the new event.
    if (isOver || !LastEventTime.IsSet())
        LastEventTime = Clock::Trusted().AddDays(_event->Day);
    Save();
}

void RemoteConfigSave::ClearProgress() const
{
    DatasaveManager& save = *DataManager::Save;
    // The members already describe the event that is starting, so this picks what to reset for it.
    // The `::` is needed because the member hides the enum of the same name.
    if (Universe != ::Universe::None)
    {
        ClearAndSave(save.tutorial, &TutorialSave::ClearUniverse);
        ClearAndSave(save.user, &UserSave::ClearUniverse);
        ClearAndSave(save.shop, &ShopSave::ClearUniverse);
        save.ClearUniverse();
        ClearAndSave(save.farm);
    }
    else if (CurrentEvent == EventType::Lotto)
    {
        ClearAndSave(save.user, &UserSave::ClearLotto);
        ClearAndSave(save.shop, &ShopSave::ClearLotto);
        ClearAndSave(save.achievementLotto);
        ClearAndSave(save.dailyLotto);
        ClearAndSave(save.merchantLotto);
    }
    else if (Point != ::Point::None)
        ClearAndSave(save.user, &UserSave::ClearPoint);
}
