/*
 * Keeps the chests waiting to be opened, the countdowns to guaranteed prizes, the free chest's
 * wait and the rotation of seasons. Repair comes first: it gives each chest type of the table an
 * entry and brings the countdowns into range, which the opening methods then rely on. Receiving
 * chests and starting a season write the record at once, while opening, countdowns and resets
 * change it only in memory, so their caller has to save.
 */
#include "playerdata/records/ChestsSave.h"

#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "platform/Strings.h"
#include "playerdata/DatasaveManager.h"

namespace
{
/// Features in a season only while the Noel event is on.
constexpr int noelSpecial = 11;

const GameConfig& Config()
{
    return DataManager::Live->GameConfig;
}

// True on the last opening of a period, which also starts the next one: with a period of 10,
// `left` goes from 10 to 1 in nine calls, and the tenth gives true and sets 10 again.
bool CountDown(int& left, int period)
{
    if (--left != 0)
        return false;
    left = period;
    return true;
}

/// A count of openings left runs from the whole period down to 1. Any other value, -1 for one never set, would never
/// reach 0 and bring the guaranteed prize, or would overflow on the way.
void KeepInPeriod(int& count, int period)
{
    if (count < 1 || count > period)
        count = period;
}

DateTime EndOfFreeChestWait()
{
    return Clock::Trusted().AddSeconds(DataManager::Base->Chest.Dictionary.At(ChestType::Wooden).Own.Seconds());
}

bool CanFeature(int id)
{
    return DataManager::Base->Special.Dictionary.Contains(id) &&
           (id != noelSpecial || DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Noel));
}

// Entries look like "3,0.5|4,1", an id and a rate. One that does not parse or cannot feature is
// dropped without affecting the rest, so the result may be empty.
std::vector<SeasonData> ParseSeasons(std::string_view list)
{
    std::vector<SeasonData> seasons;
    for (const std::string_view entry : Split(list, '|'))
    {
        const std::vector<std::string_view> parts = Split(entry, ',');
        SeasonData season;
        if (parts.size() >= 2 && ParseValue(Trim(parts[0]), season.Id) && ParseValue(Trim(parts[1]), season.Rate) &&
            std::isfinite(season.Rate) && CanFeature(season.Id))
            seasons.push_back(season);
    }
    return seasons;
}
} // namespace

void ChestsSave::Fix()
{
    // A chest that the table lacks has no name, picture or prizes to open.
    KeepKnown(Rewards, DataManager::Base->Chest.Dictionary);
    for (auto& [type, chests] : Rewards)
        chests->Type = type;
    // The better chests come later in the table, and are offered first.
    const std::vector<ChestType> types = DataManager::Base->Chest.Dictionary.Keys();
    for (auto type = types.rbegin(); type != types.rend(); ++type)
        Pending(*type);

    KeepInPeriod(CountEquipmentGolden, Config().EquipmentGolden);
    KeepInPeriod(CountSpecialGolden, Config().SpecialGolden);
    KeepInPeriod(CountRewardSeason, Config().RewardSeason);
    KeepInPeriod(CountSpecialSeason, Config().SpecialSeason);
    // Only -1 means never set; 0 is a used-up count and stays.
    if (Ads == -1)
        Ads = Config().TimeAdsOpen;

    // However long the player was away, this moves on by one season, whose full length starts now.
    if (LastSeasonTime.IsSet() && LastSeasonTime <= Clock::Trusted())
        NextSeasonTime();
}

ChestData& ChestsSave::Pending(ChestType type)
{
    Rewards.Add(type, std::make_shared<ChestData>(type, 0));
    return *Rewards.At(type);
}

void ChestsSave::ReciveReward(const ChestData& reward)
{
    Pending(reward.Type).Add(reward);
    Save();
}

// Remembers the level, so a renovation that is finished twice grants its chest once. The level and
// the chest go out in the same write.
void ChestsSave::ReciveRenovation(int level, const ChestData& reward)
{
    if (Renovated == level)
        return;
    Renovated = level;
    ReciveReward(reward);
}

void ChestsSave::OpenReward(ChestType type)
{
    --Pending(type).Value;
}

// Gives the record's own entry, not a copy, or null when nothing waits. Season chests are passed
// over.
std::shared_ptr<ChestData> ChestsSave::GetReward() const
{
    for (const auto& [type, chests] : Rewards)
        if (type != ChestType::Season && chests->Value > 0)
            return chests;
    return nullptr;
}

bool ChestsSave::OpenEquipmentGoldren()
{
    return CountDown(CountEquipmentGolden, Config().EquipmentGolden);
}
bool ChestsSave::OpenSpecialGoldren()
{
    return CountDown(CountSpecialGolden, Config().SpecialGolden);
}
bool ChestsSave::OpenRewardSeason()
{
    return CountDown(CountRewardSeason, Config().RewardSeason);
}
bool ChestsSave::OpenSpecialSeason()
{
    return CountDown(CountSpecialSeason, Config().SpecialSeason);
}
void ChestsSave::ResetSpecialGoldren()
{
    CountSpecialGolden = Config().SpecialGolden;
}
void ChestsSave::ResetRewardSeason()
{
    CountRewardSeason = Config().RewardSeason;
}
void ChestsSave::ResetSpecialSeason()
{
    CountSpecialSeason = Config().SpecialSeason;
}

void ChestsSave::InitOpenTime()
{
    if (LastOpenTime.IsSet())
        return;
    LastOpenTime = EndOfFreeChestWait();
    Save();
}

// `LastOpenTime` holds the moment the wait ends, not the last opening.
void ChestsSave::NextOpenTime()
{
    Ads = Config().TimeAdsOpen;
    LastOpenTime = EndOfFreeChestWait();
}

void ChestsSave::InitSeasonTime()
{
    if (!LastSeasonTime.IsSet())
        StartSeason(0);
}

SeasonData ChestsSave::GetSeason()
{
    if (!seasons)
    {
        seasons = ParseSeasons(DataManager::Save->RemoteConfig()->Configs.Get(RemoteConfigKey::Season));
        if (seasons->empty())
            seasons = ParseSeasons(RemoteConfigKey::Default(RemoteConfigKey::Season));
        // One default entry keeps the list from being empty, which the clamp below and the modulo
        // in `NextSeasonTime` need.
        if (seasons->empty())
            seasons->emplace_back();
    }
    // The saved index may come from a longer list: 5 becomes 2 when three seasons are left.
    Season = std::clamp(Season, 0, static_cast<int>(seasons->size()) - 1);
    return (*seasons)[Season];
}

void ChestsSave::NextSeasonTime()
{
    // Called for its effects: it fills `seasons` and clamps `Season`. After the last season the
    // first follows, as 2 gives 0 with three.
    GetSeason();
    StartSeason((Season + 1) % static_cast<int>(seasons->size()));
    PostEvent(EventID::NextSeasonTime);
}

void ChestsSave::StartSeason(int index)
{
    Season = index;
    LastSeasonTime = Clock::Trusted().AddDays(Config().DateSeason);
    Save();
}
