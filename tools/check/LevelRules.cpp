/*
 * Checks the levels in the Zone table and the Moon and Farm passes, and gives each result to the
 * shared Findings. CheckLevelTables walks the zones, names the place with About and hands each
 * level to CheckLevel, which passes stations, upgrades and orders on to smaller checks. The
 * tutorial rules fetch levels by number, so they run only once zone 0 has proved complete. Side
 * maps go through the same walk, and CheckSideMap then compares them with the steps of their pass.
 */
#include "check/Findings.h"
#include "core/config/Constant.h"

namespace
{
constexpr int levelsPerZone = 7;

// Starts from the one spot a station has without upgrades and adds the Machine rewards of all its
// milestones. Each value is rounded up before it is added: rewards of 1 and 0.5 give 1 + 1 + 1 = 3
// spots.
int CookingSpots(const MachineEntity& station)
{
    int spots = 1;
    for (const auto& rewards : station.Reward)
    {
        for (const UpgradeMachineData& reward : rewards)
            spots += reward.Type == UpgradeMachineType::Machine ? static_cast<int>(std::ceil(reward.Value)) : 0;
    }
    return spots;
}

// Tests each menu size from 1 up to the number of stations, since the orders depend on how many
// dishes are on the menu. A level with three stations needs 1 + 3 + 3 = 7 MaxOrder rows: one for
// the first dish alone, then one per station for the sizes 2 and 3.
void CheckOrders(Findings& findings, const LevelEntity& level)
{
    const int firstDish = level.Machine.begin()->first;
    for (int size = 1; size <= level.Machine.Count(); ++size)
    {
        const OrderEntity* order = level.Order.Find(size);
        // Without the Order row there is no Type to search, so the portions of this size are
        // skipped and only the row itself is reported.
        if (!findings.Require(order && order->Max >= 1, "needs an Order row for a menu of {}", size))
            continue;
        for (const auto& [id, station] : level.Machine)
        {
            const TypeOrderEntity* portions = order->Type.Find(id);
            const bool covered =
                portions && std::ssize(portions->Max) >= CookingSpots(station) && AllAtLeast(portions->Max, 1);
            // A menu of one holds just the first dish of the level, so the other stations are
            // excused from a row at size 1.
            findings.Require(covered || (size == 1 && id != firstDish),
                             "needs a MaxOrder row for {} on a menu of {}, with 1 or more for each cooking spot",
                             DishType(id), size);
        }
    }
}

void CheckStation(Findings& findings, const LevelEntity& level, const MachineEntity& station)
{
    const auto dish = DishType(station.Id);
    // An id read from a table can be a number that the enum does not define. Turning it into a
    // name and parsing that name back shows whether it is a real dish.
    findings.Require(ParseEnum<DishType>(EnumName(dish)).has_value(), "{} is no dish", dish);
    findings.Require(RisesAboveZero(station.Milestone), "the milestones of {} must rise from 1 or more", dish);
    // Reward is read in step with Milestone, so a list that is longer or shorter would leave a
    // milestone or a reward without its partner.
    findings.Require(station.Reward.size() == station.Milestone.size(), "{} needs one Reward for each milestone", dish);
    findings.Require(station.Time > 0 && station.Price > 0 && station.Upgrade > 0,
                     "Time, Price and Upgrade of {} must be above 0", dish);
    // Only dishes listed in Dependent have a source. The source must be a station of the same
    // level, and its Merge may equal that of this station but not exceed it.
    if (const int* sourceId = Constant::Dependent.Find(station.Id))
    {
        const MachineEntity* source = level.Machine.Find(*sourceId);
        findings.Require(source && source->Merge <= station.Merge, "{} needs {} before it", dish, DishType(*sourceId));
    }
}

void CheckUpgrade(Findings& findings, const LevelEntity& level, const UpgradeEntity& upgrade)
{
    const std::string name = fmt::format("upgrade {} {}", upgrade.Type, upgrade.DescName());
    const TitleUpgradeEntity* titles = findings.tables.TitleUpgrade.Dictionary.Find(upgrade.TitleKey());
    findings.Require(titles && titles->Max >= 1, "{} needs a TitleUpgrade row with a title", name);
    // Desc can hold other kinds of value, so the search among the stations applies only when it
    // names a dish.
    if (std::holds_alternative<DishType>(upgrade.Desc))
        findings.Require(level.Machine.Contains(upgrade.DescValue()), "{} is for a dish of another level", name);
    if (upgrade.Type == UpgradeType::Profit || upgrade.Type == UpgradeType::AllProfit)
        findings.Require(upgrade.Value >= 2, "{} must be a factor of 2 or more", name);
    if (upgrade.Type == UpgradeType::CookingTime)
        findings.Require(upgrade.Value >= 1 && upgrade.Value <= 99, "{} must be 1 to 99 percent", name);
    // The value of Desc serves as an index into Buy here. An index past the end is passed over,
    // because CheckLevel already reports a Buy of the wrong size. With Buy at 0, 0, 1 an upgrade
    // for index 2 passes and one for index 0 fails.
    if (upgrade.Type == UpgradeType::Human && upgrade.DescValue() < std::ssize(level.Buy))
        findings.Require(level.Buy[upgrade.DescValue()] > 0, "{} needs a chance in Buy", name);
}

// Expects the caller to have named the level with About, since the messages here do not say which
// level they mean.
void CheckLevel(Findings& findings, const LevelEntity& level)
{
    findings.Require(level.Open, "leave an unreleased level out, or renovating does nothing");
    findings.Require(level.Base >= level.Machine.begin()->second.Unlock, "Base must pay for the first station");
    findings.Require(level.Buy.size() == 3, "Buy needs chances for Waiter, Chef and Staff");
    findings.RequireChances(level.Buy, "Buy");
    // Equal prices count as sorted, so two upgrades may cost the same.
    findings.Require(std::ranges::is_sorted(level.Upgrade, {}, &UpgradeEntity::Price), "upgrades go cheapest first");
    for (const auto& [id, station] : level.Machine)
        CheckStation(findings, level, station);
    for (const UpgradeEntity& upgrade : level.Upgrade)
        CheckUpgrade(findings, level, upgrade);
    CheckOrders(findings, level);
}

// Looks at the last milestone alone, which is the highest only because CheckStation demands a
// rising list. A station without milestones reaches nothing.
bool Reaches(const MachineEntity& station, int stationLevel)
{
    return !station.Milestone.empty() && station.Milestone.back() >= stationLevel;
}

// One station that gets there is enough for the level.
bool Reaches(const LevelEntity& level, int stationLevel)
{
    return std::ranges::any_of(level.Machine.Values(),
                               [&](const auto& station) { return Reaches(station, stationLevel); });
}

// Compares the whole list exactly, in the order Waiter, Chef, Staff. Whole numbers this small have
// no rounding error as floats, so the comparison is reliable, but 0, 0, 2 would not match.
bool HiresAllRounders(const LevelEntity& level)
{
    return level.Buy == std::vector<float>{0, 0, 1};
}

// Call this only when the levels 0 to 6 are known to exist, because At is used on them without a
// test.
void CheckTutorialLevels(Findings& findings, const OrderedMap<int, LevelEntity>& levels)
{
    const GameConfig& config = findings.config;
    const auto isStaffSlot = [](const UpgradeEntity& upgrade) {
        return upgrade.Type == UpgradeType::Human && upgrade.DescValue() == static_cast<int>(HumanType::Staff);
    };
    const LevelEntity& first = levels.At(0);
    // Dish 1 may be absent from level 2, so this stays a pointer and is tested before Reaches
    // reads it.
    const MachineEntity* shopStation = levels.At(2).Machine.Find(1);

    findings.About("The tutorials need");
    findings.Require(first.Machine.Count() == 1 && first.Tip == 0 && first.Chest == 0,
                     "level 0 with one station, no tips and no chest");
    // The search comes first for a reason: once it has found a Staff upgrade the list cannot be
    // empty, and only then is its first entry read.
    findings.Require(std::ranges::any_of(first.Upgrade, isStaffSlot) && !isStaffSlot(first.Upgrade[0]),
                     "a Staff upgrade in level 0, but not first");
    findings.Require(Reaches(first, config.TutorialBooster), "level 0 to reach TutorialBooster");
    findings.Require(levels.At(1).Tip > 0 && levels.At(1).Chest == 1, "level 1 with tips and one chest");
    findings.Require(Reaches(levels.At(1), config.TutorialRookie), "level 1 to reach TutorialRookie");
    findings.Require(shopStation && Reaches(*shopStation, config.TutorialShop),
                     "dish 1 in level 2 to reach TutorialShop");
    findings.Require(levels.At(2).Machine.Count() >= 2 && levels.At(3).Machine.Count() >= 3,
                     "two stations in level 2 and three in level 3");
    findings.Require(Reaches(levels.At(4), config.TutorialHelper), "level 4 to reach TutorialHelper");
    for (const int level : {0, 1, 3})
        findings.Require(HiresAllRounders(levels.At(level)), "only Staff in level {}", level);
}

void CheckPassStep(Findings& findings, const LevelEntity& map, const UniverseEntity& step)
{
    // Steps count station levels as the player sees them, from 1.
    const CompleteEventData& goal = step.Complete;
    const auto reachable = [&](const MachineEntity& station) {
        // Milestones count one lower than the steps. A goal of level 25 needs a last milestone of
        // 24 or more. A goal below 2 is refused, as it would ask for no upgrade at all.
        return goal.Level >= 2 && Reaches(station, goal.Level - 1);
    };
    const MachineEntity* station = map.Machine.Find(static_cast<int>(goal.Dish));
    // AllUpgrade ignores the dish and needs each station of the map to get there. Other goals need
    // their dish on the map; Unlock asks no more than that, while the rest must also reach the
    // level.
    const bool possible = goal.Type == EventCompleteType::AllUpgrade
                              ? std::ranges::all_of(map.Machine.Values(), reachable)
                              : station && (goal.Type == EventCompleteType::Unlock || reachable(*station));
    findings.Require(possible, "step {} can never be completed", step.Id);
}

void CheckSideMap(Findings& findings, Universe universe, const UniverseTable& pass)
{
    findings.About("{}", universe);
    // A side map is stored as a zone of its own, numbered by the universe times SideMapStep, and
    // its first level is the map.
    const LevelEntity* map = findings.tables.Zone.Find(static_cast<int>(universe) * ZoneTable::SideMapStep, 0);
    if (!findings.Require(map, "needs rows in Zone"))
        return;
    findings.Require(Reaches(*map, findings.config.TutorialUniverse), "a station must reach TutorialUniverse");
    // Binds Farm alone; for another universe the first half is already true.
    findings.Require(universe != Universe::Farm || HiresAllRounders(*map), "only Staff work here");
    findings.Require(CountsFrom(pass.Dictionary, 0), "steps must count from 0 without a gap");
    findings.Require(!pass.GetTypes(EventCompleteType::Unlock).empty() &&
                         !pass.GetTypes(EventCompleteType::Upgrade).empty() &&
                         pass.GetTypes(EventCompleteType::AllUpgrade).size() == 1,
                     "needs Unlock and Upgrade steps, and exactly one AllUpgrade");
    for (const auto& [id, step] : pass.Dictionary)
        CheckPassStep(findings, *map, step);
}
} // namespace

void CheckLevelTables(Findings& findings)
{
    const DatabaseManager& tables = findings.tables;
    findings.About("Zone");
    findings.Require(tables.Zone.Dictionary.Contains(0), "needs zone 0");
    for (const auto& [number, zone] : tables.Zone.Dictionary)
    {
        findings.About("Zone {}", number);
        if (number < ZoneTable::SideMapStep)
        {
            // Each zone looks only at the one before it. With the zones 0, 1 and 3, zone 3 is the
            // one reported.
            findings.Require(number == 0 || tables.Zone.Dictionary.Contains(number - 1), "follows a gap");
            const bool whole = zone.Dictionary.Count() == levelsPerZone && CountsFrom(zone.Dictionary, 0);
            // Require hands back its condition, so an incomplete zone 0 is reported once and its
            // tutorial rules are left out.
            if (findings.Require(whole, "needs the levels 0 to {}", levelsPerZone - 1) && number == 0)
                CheckTutorialLevels(findings, zone.Dictionary);
        }
        for (const auto& [index, level] : zone.Dictionary)
        {
            // Set again for each level, as CheckTutorialLevels has put its own heading in place by
            // now.
            findings.About("Zone {} level {}", number, index);
            CheckLevel(findings, level);
        }
    }
    CheckSideMap(findings, Universe::Moon, tables.Moon);
    CheckSideMap(findings, Universe::Farm, tables.Farm);
}
