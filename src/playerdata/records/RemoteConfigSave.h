#pragma once

#include "core/types/GameMode.h"
#include "core/types/LiveEventTypes.h"
#include "playerdata/records/DataSave.h"

/// The keys of the remote configuration.
namespace RemoteConfigKey
{
/// "special,rate|special,rate|..."
inline constexpr const char* Season = "ab_season";
/// "0" for the boost widget, "1" for the speed-up widget.
inline constexpr const char* Multiplier = "ab_multiplier";
/// "type,days|type,days|..."
inline constexpr const char* Event = "ab_event";
/// How the first kind of VIP behaves: "a", "b" or "c".
inline constexpr const char* Zephyrix = "ab_zephyrix";

/// The built-in value of one of these keys.
std::string_view Default(std::string_view key);
} // namespace RemoteConfigKey

/// One entry of the rotation of live events.
struct EventData
{
    Vorn::Remote::EventType Type = Vorn::Remote::EventType::None;
    int Day = 7;
};

/// The remote configuration's values, and the rotation of live events.
struct RemoteConfigSave final : DataSave<RemoteConfigSave>
{
    explicit RemoteConfigSave(std::string key);
    void Fix() override { CheckInit(); }
    /// Gives each missing key its default.
    void CheckInit();

    /// Never empty. It is parsed once per run, so a fetched rotation applies from the next launch.
    const std::vector<EventData>& Events();
    EventData Event();
    /// Negative once the event is over.
    TimeSpan EventTime() const;
    bool EnableEvent();
    bool EnablePointEvent();
    /// Whether an event of that type is on.
    bool IsRunning(Vorn::Remote::EventType type) { return EnableEvent() && Event().Type == type; }

    /// Starts the first event, or the next when one is over, and writes. Waits while the player is on a side map.
    void CheckEvent();

    ::Point Point = ::Point::None;
    ::Universe Universe = ::Universe::None;
    OrderedMap<std::string, std::string> Configs;
    Vorn::Remote::EventType CurrentEvent = Vorn::Remote::EventType::None;
    /// Its index in the rotation.
    int currentEvent = -1;
    /// When it ends.
    DateTime LastEventTime;

    JSON_MEMBERS(key, Point, Universe, Configs, CurrentEvent, currentEvent, LastEventTime);

private:
    EventData GetEvent();
    void ClearProgress() const;

    std::optional<EventData> _event;
    std::vector<EventData> events;
};
