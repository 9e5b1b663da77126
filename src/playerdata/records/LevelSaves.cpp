/*
 * Creates station records on first access and recomputes `First` from the bought flags whenever an
 * upgrade is bought or the list is fitted to a level.
 */
#include "playerdata/records/LevelSaves.h"

#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"

std::shared_ptr<MachineSave> MachinesSave::Get(int dish)
{
    std::shared_ptr<MachineSave>& station = Dictionary[dish];
    if (!station)
        station = std::make_shared<MachineSave>();
    return station;
}

void UpgradesSave::Init()
{
    // Flags already set survive the resize; only added places start as unbought.
    Bought.resize(DataManager::Base->Zone.Level()->Upgrade.size(), false);
    CheckFirst();
}

void UpgradesSave::Buy(int index)
{
    Bought.at(index) = true;
    CheckFirst();
}

void UpgradesSave::CheckFirst()
{
    const auto first = std::find(Bought.begin(), Bought.end(), false);
    First = first == Bought.end() ? -1 : static_cast<int>(first - Bought.begin());
}

void UpgradesSave::Clear()
{
    Bought.clear();
    First = -1;
}
