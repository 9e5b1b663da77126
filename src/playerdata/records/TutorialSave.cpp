#include "playerdata/records/TutorialSave.h"

#include "playerdata/DatasaveManager.h"

namespace
{
constexpr int unlockTutorial = 1;
constexpr int upgradeStationTutorial = 2;
constexpr int upgradesTutorial = 3;
constexpr int rookieTutorial = 15;
} // namespace

void TutorialSave::Fix()
{
    CurTut = 0;
    CurStep = 0;
    BackFill({61, 62, 7});

    const UserSave* user = DataManager::Save->User();
    if (user->Zone > 0)
    {
        BackFill({rookieTutorial, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 31, 611, 101, 102, 131, 132, 161});
        return;
    }
    if (user->Level >= 1)
        BackFill({1, 2, 3, 4, 5, 31});
    // A station bought in a run that ended before the end of its lesson was written down has taught the lesson, which
    // would otherwise point at a sign that the open station no longer shows.
    const auto stations = DataManager::Save->Machine()->Dictionary.Values();
    if (std::ranges::any_of(stations, [](const auto& station) { return station && station->IsOpen; }))
        BackFill({unlockTutorial});
    // The same holds for the lessons that bring the upgrades and the renovation buttons: each begins only while there
    // is something left to buy, so on a level where all was bought they would never come, and the renovation with them.
    if (std::ranges::any_of(stations, [](const auto& station) { return station && station->Level > 0; }))
        BackFill({upgradeStationTutorial});
    if (std::ranges::find(DataManager::Save->Upgrade()->Bought, true) != DataManager::Save->Upgrade()->Bought.end())
        BackFill({upgradeStationTutorial, upgradesTutorial});
    if (user->Level >= 2)
        BackFill({8, 611, 11, rookieTutorial});
    if (user->Level >= 3)
        BackFill({10, 101, 102, 12});
    if (user->Level >= 4)
        BackFill({13, 131, 132, 14});
    if (user->Level >= 5)
        BackFill({16, 161});
}

void TutorialSave::BackFill(std::initializer_list<int> ids)
{
    for (const int id : ids)
    {
        if (IsComplete(id))
            continue;
        Complete.push_back(id);
        if (id == rookieTutorial)
            DataManager::Save->Rookie()->Open();
    }
}

bool TutorialSave::IsComplete(int id) const
{
    return std::ranges::find(Complete, id) != Complete.end();
}

void TutorialSave::ClearUniverse()
{
    for (const int id : {1001, 1002, 1003})
        std::erase(Complete, id);
}
