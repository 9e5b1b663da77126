/*
 * Holds the event views against their tables. Each point shop must match its table cell by cell
 * before the game is driven to open it, while the lotto wheel is compared by number of cells only.
 * Mission pictures and terms are simply requested, without adding a problem here.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/text/Localization.h"
#include "events/lotto/UISpinLotto.h"
#include "events/points/PointItems.h"
#include "script/Driver.h"

namespace
{
template <class Cell>
std::vector<Ref<Cell>> CellsOf(const std::unique_ptr<Node>& view)
{
    return view->GetAllInChildren<Cell>(Search::IncludeInactive);
}
} // namespace

CONTENT_RULE(PointShopsAndLotto)
{
    for (const std::string shop : {"Noel", "Jerwelry"})
    {
        const auto view = NodeTemplate::Load("Views/UIEvent" + shop).BuildDetached();
        const PointTable& table = shop == "Noel" ? DataManager::Base->Noel : DataManager::Base->Jerwelry;
        const auto suits = [](const PointItem* cell, const PointEntity& row) {
            return cell->Kind() == row.Reward.Type;
        };
        // Compares length as well as kinds, in order: three cells for four rows fail, and so do
        // two cells that are swapped.
        if (!std::ranges::equal(CellsOf<PointItem>(view), table.List, suits))
        {
            problems.push_back(fmt::format("UIEvent{0} needs a cell of the right kind for each row of {0}", shop));
            // A shop whose cells do not fit is not opened; the other one still gets its turn.
            continue;
        }
        // Opening it asks for its pictures and terms.
        game.StartEvent(shop);
        // The event is started before the level is entered, and the icon is tapped last.
        game.StartAt("Zone0_2");
        game.Tap("UIIconEventPoint");
    }

    const auto wheel = NodeTemplate::Load("Events/Wheel").BuildDetached();
    if (CellsOf<UIItemSpinLotto>(wheel).size() != DataManager::Base->SpinLotto.List.size())
        problems.emplace_back("Events/Wheel needs one cell for each row of SpinLotto");
    for (const auto& [kind, mission] : DataManager::Base->AchievementLotto.Dictionary)
    {
        LoadSprite("MissionLotto", kind);
        Translate(fmt::format("Mission/{}", kind));
    }
}
