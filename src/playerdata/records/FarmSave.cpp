/*
 * Runs the race and the pass steps of the side map. `Update` first derives the player's percentage
 * from the saved stations, then moves the rivals by the time elapsed, because they advance only
 * once the player has progress. `EndLeaderboard` makes a last advance and stores the player's
 * place in the user record. `Users` keeps the player at index 0, and the loops over the rivals
 * rely on `Player` having filled an empty list before.
 */
#include "playerdata/records/FarmSave.h"

#include "core/app/DataliveManager.h"
#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "database/Schema.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "playerdata/DatasaveManager.h"

#include <numeric>

namespace
{
constexpr float finished = 100;
/// What the rivals gain at the close of a race in which the player never ran.
constexpr Vec2 closingSpurt{1.1f, 77.7f};

const GameConfig& Config()
{
    return DataManager::Live->GameConfig;
}

const auto& Stations()
{
    return DataManager::Save->machineUniverse.Dictionary;
}

// Counts every level a station can have, level 0 included: a last milestone of 99 gives 100. This
// matches the `Level + 1` in `Calculator`. Gives 0 when no side map is on or its row is absent.
int LevelsOfSideMap()
{
    const Universe map = DataManager::Save->RemoteConfig()->Universe;
    const LevelEntity* level = DataManager::Base->Zone.Find(static_cast<int>(map) * ZoneTable::SideMapStep, 0);
    if (map == Universe::None || !level)
        return 0;
    int levels = 0;
    for (const auto& [dish, row] : level->Machine)
        levels += row.Milestone.empty() ? 0 : row.Milestone.back() + 1;
    return levels;
}

int PlaceOf(const std::vector<int>& ranking, int runner)
{
    return static_cast<int>(std::ranges::find(ranking, runner) - ranking.begin());
}
} // namespace

void UserFarmSave::SetComplete(float value)
{
    // Rounding comes before the test for the finish, so 99.996 becomes 100 and stamps the time.
    Complete = std::min(static_cast<float>(std::nearbyint(value * 100.0) / 100), finished);
    if (Complete == finished)
        TimeComplete = Clock::Trusted();
}

void UserFarmSave::IncreaseComplete(float value)
{
    // A finished runner is left alone, or each further gain would move `TimeComplete`.
    if (Complete < finished)
        SetComplete(Complete + value);
}

void FarmSave::Fix()
{
    const std::string due = "IsVer201";
    // A missing entry counts as due. The mark is cleared only after the repair, so a repair that
    // throws is tried again.
    if (Preferences::S()->Get(due, "1") != "1")
        return;
    Fix201();
    Preferences::S()->Set(due, "0");
}

// The moon map is older than its pass, so a save from then has stations but no steps.
void FarmSave::Fix201()
{
    if (DataManager::Save->RemoteConfig()->Universe != Universe::Moon)
        return;
    Log::Info("Fix 201: Moon Save");
    // `Init` has to add the steps before the loop looks them up.
    Init();
    for (const auto& [id, step] : DataManager::Base->UniverseTable()->Dictionary)
        if (IsMet(step.Complete))
            DicMission.At(id)->OpenMission();
}

bool FarmSave::IsMet(const CompleteEventData& condition)
{
    const auto isRaised = [&](const std::shared_ptr<MachineSave>& station) {
        return station && station->IsOpen &&
               (condition.Type == EventCompleteType::Unlock || station->Level >= condition.Level - 1);
    };
    if (condition.Type == EventCompleteType::AllUpgrade)
        return std::ranges::all_of(Stations().Values(), isRaised);
    return isRaised(Stations().Get(static_cast<int>(condition.Dish)));
}

void FarmSave::Init()
{
    for (const int step : DataManager::Base->UniverseTable()->Dictionary.Keys())
        DicMission.Add(step, std::make_shared<MissionFarmSave>());
    if (!Users.empty())
        return;
    Users.push_back(std::make_shared<UserFarmSave>());
    for (int rival = 0; rival < RivalCount; ++rival)
    {
        const int row = Random::Range(0, DB_RandomName::CountEntities());
        Users.push_back(std::make_shared<UserFarmSave>(UserFarmSave{.Name = DB_RandomName::GetEntity(row)->Name}));
    }
}

void FarmSave::Clear()
{
    // The count of openings outlives the race; everything else starts anew. The caller writes.
    const int openings = NotiLeaderBoar;
    Renew();
    NotiLeaderBoar = openings;
    Init();
}

UserFarmSave& FarmSave::Player()
{
    if (Users.empty())
        Init();
    return *Users.front();
}

void FarmSave::UpdateName()
{
    Player().Name = DataManager::Save->User()->name;
}

void FarmSave::Update()
{
    if (!TimeStart.IsSet())
        TimeStart = Clock::Trusted();
    Calculator();
    CalculatorBot();

    const float player = Player().Complete;
    // Gives rivals still at 0 a random start, limited by a share of the player's own progress and
    // by a fixed maximum.
    for (const auto& rival : std::span(Users).subspan(1))
        if (player > 0 && rival->Complete == 0)
            rival->SetComplete(
                std::min(Random::Range(0.0f, Config().MultiRandomCompleteBot * player), Config().MaxRandomCompleteBot));
    Save();
}

void FarmSave::Calculator()
{
    if (Player().Complete >= finished)
        return;
    if (sum == 0)
        sum = LevelsOfSideMap();
    int levels = 0;
    for (const auto& [dish, station] : Stations())
        levels += station->IsOpen ? station->Level + 1 : 0;

    // With 400 levels in all, two open stations at levels 24 and 74 count 25 + 75, which is 25
    // percent. A `sum` of 0 gives 0 percent and is counted again next time.
    const float percent = sum == 0 ? 0 : static_cast<float>(levels) * finished / static_cast<float>(sum);
    Player().SetComplete(percent);
    DataManager::Save->User()->SetComplete(percent);
}

void FarmSave::CalculatorBot()
{
    const auto minutes = static_cast<float>(std::min<double>(TimeBot().TotalMinutes(), Config().MaxMinuteOfflineBot));
    if (Player().Complete > 0 && minutes > 0)
        for (const auto& rival : std::span(Users).subspan(1))
            rival->IncreaseComplete(minutes * Helper::RandomValue(Config().ValueMinuteOfflineBot));
    // Moves even when the rivals did not, so time that passes before the player's first progress
    // is never credited to them.
    LastTimeBot = Clock::Trusted();
}

std::vector<int> FarmSave::Ranking() const
{
    std::vector<int> order(Users.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal runners keep their index order, which puts the player first: 50, 70 and 50 percent
    // rank as 1, 0, 2, and the player's place, counted from 0, is 1.
    std::ranges::stable_sort(order, std::greater(), [this](int runner) { return Users[runner]->Complete; });
    return order;
}

void FarmSave::SetRank() const
{
    DataManager::Save->User()->SetRank(PlaceOf(Ranking(), 0));
}

void FarmSave::UpdateRank()
{
    for (const auto& rival : std::span(Users).subspan(1))
        rival->IncreaseComplete(Helper::RandomValue(closingSpurt));
    // Every rival is past 0 now, so the player alone can still be there.
    if (Player().Complete == 0)
        SetRank();
}

void FarmSave::EndLeaderboard()
{
    CalculatorBot();
    SetRank();
    // With everyone at 0 the player would win the tie and take place 0. After the spurt the same
    // player comes behind all nine rivals, at place 9.
    if (DataManager::Save->User()->complete <= 0)
        UpdateRank();
    Save();
}

void FarmSave::SetNotiLeaderBoard()
{
    // With a limit of 3 the count stops at 4, and later calls write nothing.
    if (NotiLeaderBoar > Config().CountNotiLeaderBoard)
        return;
    ++NotiLeaderBoar;
    Save();
}

TimeSpan FarmSave::TimeLeaderBoard() const
{
    // Turns negative once the race has closed while its event goes on.
    return DataManager::Save->RemoteConfig()->EventTime() - TimeSpan::FromDays(Config().DayLeaderBoard);
}
