/*
 * Builds every level scene off stage and compares it with the level's table row. Run first finds
 * the shared managers and the spawn entries, then CheckCrew settles who serves and who cooks, and
 * the later checks walk the navigation mesh from those people's spawn points. Faults are added to
 * the rule's problem list under the level's name, and most checks carry on after one.
 */
#include "check/ContentCheck.h"
#include "database/ZoneTable.h"
#include "engine/draw/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "progression/level/UpgradeManager.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/floor/Shuttle.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/street/OutSideManager.h"
#include "script/Levels.h"

#include <cmath>
#include <map>
#include <set>

namespace
{
// Searches the whole subtree, inactive nodes included, whereas ChildrenOf below looks only at
// direct children.
template <class T>
std::vector<Ref<T>> AllIn(const Node& node)
{
    return node.GetAllInChildren<T>(Search::IncludeInactive);
}

template <class T>
std::vector<T*> ChildrenOf(const Component& parent)
{
    std::vector<T*> found;
    for (const Node* child : parent.GetNode()->Children())
        if (T* match = child->Get<T>())
            found.push_back(match);
    return found;
}

// An active node under an inactive parent is hidden, so the whole chain is climbed. The null above
// the root ends it as shown.
bool ShownAtStart(const Node* node)
{
    return !node || (node->IsActive() && ShownAtStart(node->Parent()));
}

/// Holds a level's scene against its design, and against what the floor takes for granted.
class PlanCheck
{
public:
    PlanCheck(const LevelScene& level, const Node& root, Problems& problems)
        : name(level.name), design(*level.design), root(root), mesh(root), problems(problems)
    {
    }

    void Run()
    {
        const auto* dispatcher = root.GetInChildren<PositionManager>(Search::IncludeInactive);
        humans = root.GetInChildren<HumanManager>(Search::IncludeInactive);
        upgrades = root.GetInChildren<UpgradeManager>(Search::IncludeInactive);
        // The checks below use all three without testing them again, so a scene that lacks one
        // stops here.
        if (!Need(dispatcher && humans && upgrades, "it is not built on the level base"))
            return;
        // The dispatcher's subtree is part of the scene, so equal counts mean that no spot lies
        // outside it.
        Need(AllIn<PositionNode>(*dispatcher->GetNode()).size() == AllIn<PositionNode>(root).size(),
             "every spot must be under the PositionManager");
        // On a duplicate the first entry stays in the map, and all later checks use that one.
        for (SpawnHumanData* spawn : AllIn<SpawnHumanData>(root))
            Need(spawns.emplace(spawn->Type, spawn).second, "{} has two spawn entries", EnumName(spawn->Type));

        // Must come first: it may change `server` and `cook`, which the following checks use to
        // choose a spawn point.
        CheckCrew();
        CheckStations();
        CheckCounters();
        CheckTables();
        CheckLane();
        CheckEntrance();
        CheckStreet();
        CheckAreas();
    }

private:
    // Gives `holds` back, so that a caller can skip what depends on it. The arguments are
    // evaluated even when the rule holds, so they must be valid in both cases.
    template <class... Args>
    bool Need(bool holds, fmt::format_string<Args...> problem, Args&&... args)
    {
        if (!holds)
            problems.push_back(name + ": " + fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    void NeedPath(HumanType who, const Component& to, std::string_view what) { NeedPath(who, to.GetNode(), what); }

    void NeedPath(HumanType who, const Node* to, std::string_view what)
    {
        const auto spawn = spawns.find(who);
        // Repeated for every target of a person without a spawn point, but the text is the same
        // each time and is logged once.
        if (!Need(spawn != spawns.end() && !spawn->second->Parents.empty(), "{} has no spawn point", EnumName(who)))
            return;
        const Vec2 goal = to->Position();
        // Only the first spawn point is tried. CheckCrew ties the others to it by asking for a
        // path from the first to each of them.
        Need(mesh.IsReachable(spawn->second->Parents.front()->Position(), goal),
             "a {} cannot reach the {} at {:.2f},{:.2f}", EnumName(who), what, goal.x, goal.y);
    }

    bool IsOutOfView(const Node* point) const
    {
        const Vec2 at = point->Position();
        // ScaleCamera is half the height of the view, which is centred on the origin. With a scale
        // of 5 and a screen ratio of 0.5, it reaches 2.5 to each side and 5 up and down, so a
        // point at 3,0 is out of view. A point exactly on the edge is still in view.
        return std::abs(at.x) > design.ScaleCamera * referenceScreen.x / referenceScreen.y ||
               std::abs(at.y) > design.ScaleCamera;
    }

    /// How many more of them the level's upgrades add.
    int Added(HumanType type) const
    {
        int count = 0;
        // Sums the values, not the rows: two upgrades for the same type with values 1 and 2 add 3.
        for (const UpgradeEntity& upgrade : design.Upgrade)
            if (upgrade.Type == UpgradeType::Human && upgrade.DescValue() == static_cast<int>(type))
                count += upgrade.Value;
        return count;
    }

    void CheckCrew()
    {
        const std::map<HumanType, size_t> placed{{HumanType::Waiter, ChildrenOf<Waiter>(*humans).size()},
                                                 {HumanType::Chef, ChildrenOf<Chef>(*humans).size()},
                                                 {HumanType::Staff, ChildrenOf<Staff>(*humans).size()}};
        // One staff member is enough to give both roles to staff. Any waiter or chef beside them
        // then fails the test below; without staff, both of the others must be present.
        if (placed.at(HumanType::Staff) > 0)
            server = cook = HumanType::Staff;
        for (const auto& [type, count] : placed)
        {
            const bool used = type == server || type == cook;
            Need(used == (count > 0), "it must start with staff only, or with both chefs and waiters");
            // Buy is indexed by the number of the HumanType, so it depends on the order of that
            // enum.
            Need(used == (design.Buy.at(static_cast<size_t>(type)) > 0), "Buy does not match its crew");
            Need(used || Added(type) == 0, "an upgrade adds a {}, of which it has none", EnumName(type));
            // The Walk area is tested before it is dereferenced. A missing spawn entry is left for
            // NeedPath to report.
            if (used && spawns.contains(type) && Need(bool(spawns[type]->Walk), "{} has no Walk area", EnumName(type)))
                NeedPath(type, *spawns[type]->Walk, "walk area");
        }
        // A worker with a Chef component is reached from the cooks' spawn point, any other from
        // the servers'. With all-round staff the two are the same.
        for (const Worker* worker : ChildrenOf<Worker>(*humans))
            NeedPath(worker->GetNode()->Get<Chef>() ? cook : server, *worker, "starting place");
        for (const auto& [type, spawn] : spawns)
            for (const Node* point : spawn->Parents)
                NeedPath(type, point, "spawn point");
        Need(server == HumanType::Staff || (name != "Zone0_0" && name != "Zone0_3" && name != "Farm"),
             "its tutorial or its dishes need all-round staff");
    }

    void CheckStations()
    {
        const std::vector<Machines*> stations = ChildrenOf<Machines>(*upgrades);
        // Together with the search for each dish below, equal numbers rule out two stations for
        // one dish, since another dish would then have none.
        Need(stations.size() == design.Machine.Keys().size(), "it has {} stations, and its table another number",
             stations.size());
        for (const auto& [dish, row] : design.Machine)
        {
            const auto found = std::ranges::find(stations, dish, &Machines::DishId);
            const auto dishName = EnumName(static_cast<DishType>(dish));
            if (!Need(found != stations.end(), "it has no {} station", dishName))
                continue;

            // One spot comes with the station, and each Machine reward adds its value rounded up:
            // rewards of 1 and 1.5 make 1 + 1 + 2 = 4 spots.
            size_t spots = 1;
            for (const auto& rewards : row.Reward)
                for (const UpgradeMachineData& reward : rewards)
                    if (reward.Type == UpgradeMachineType::Machine)
                        spots += static_cast<size_t>(std::ceil(reward.Value));
            Need((*found)->Cooks().size() == spots, "the milestones of {} open {} spots", dishName, spots);
            for (PositionCook* spot : (*found)->Cooks())
            {
                Need(!spot->Open, "the spots of {} must start locked", dishName);
                // This binds one way only: a MachinesF station may hold other spots, but a
                // PositionCookA may not stand at another station.
                Need(!dynamic_cast<PositionCookA*>(spot) || dynamic_cast<MachinesF*>(*found),
                     "the animals of {} need a farm station", dishName);
                NeedPath(cook, *spot->PosChef, "cooking spot");
            }
        }
    }

    void CheckCounters()
    {
        bool anyOpen = false;
        for (const PositionCounter* counter : AllIn<PositionCounter>(root))
        {
            // An open counter under a hidden node does not count, but its paths are tested all the
            // same.
            anyOpen |= counter->Open && ShownAtStart(counter->GetNode());
            NeedPath(cook, *counter->PosChef, "counter");
            NeedPath(server, *counter->PosWaiter, "counter");
        }
        // All-round staff are exempt from this, though any counters in their level must still be
        // reachable.
        Need(anyOpen || cook == HumanType::Staff, "its chefs need an open counter");
    }

    void CheckTables()
    {
        // Only seats at tables shown from the start are counted; a hidden table adds 0 to either
        // number.
        int open = 0, closed = 0;
        for (PositionDinner* table : AllIn<PositionDinner>(root))
        {
            NeedPath(server, *table->PosWaiter, "waiter's place");
            // A lane slot is a PositionDinner too, but only its waiter's place is tested here;
            // CheckLane does the rest.
            if (dynamic_cast<PositionDinnerOrder*>(table))
                continue;
            const bool shown = ShownAtStart(table->GetNode());
            // Exactly one of the two must be true: a table is either shown or has the component.
            Need(shown != bool(table->GetNode()->Get<EnablePositionDinner>()),
                 "the tables that appear later, and only they, need an EnablePositionDinner");
            for (const Position* seat : table->PosCustomers)
            {
                NeedPath(HumanType::Customer, *seat, "seat");
                Need(shown || seat->Open, "a table that appears later must have its seats open");
                // With the rule before it, this also means that a hidden table with seats must
                // itself be open.
                Need(table->Open || !seat->Open, "a closed table has an open seat");
                (seat->Open ? open : closed) += shown;
            }
        }
        Need(open > 0, "no seat is open at the start");
        // Each closed seat needs one customer from the upgrades: six closed seats go with values
        // that add up to six, no more and no fewer.
        Need(closed == Added(HumanType::Customer), "it has {} closed seats, and upgrades for {}", closed,
             Added(HumanType::Customer));
        for (const PositionShuttle* stop : AllIn<PositionShuttle>(root))
            NeedPath(HumanType::Customer, *stop->PosCustomer, "shuttle stop");
    }

    void CheckLane()
    {
        // Sorted by Index, so the loop below and the first and last slot do not depend on the
        // order in the scene.
        std::map<int, const PositionDinnerOrder*> lane;
        for (const PositionDinnerOrder* slot : AllIn<PositionDinnerOrder>(root))
            Need(lane.emplace(slot->Index, slot).second, "two lane slots have Index {}", slot->Index);
        int closed = 0;
        bool opened = false;
        for (const auto& [index, slot] : lane)
        {
            NeedPath(HumanType::Car, *slot->PosCustomer(), "lane slot");
            // Going up by Index, no closed slot may follow an open one: closed, closed, open
            // passes, while open, closed fails.
            Need(slot->Open || !opened, "lane slots must open from the exit backwards");
            opened |= slot->Open;
            closed += !slot->Open;
        }
        Need(closed == Added(HumanType::Car), "it has {} closed lane slots, and upgrades for {}", closed,
             Added(HumanType::Car));
        // If there are slots but no spawn entry for cars, NeedPath has already reported it above.
        if (lane.empty() || !spawns.contains(HumanType::Car))
            return;

        // Lower slots may have a negative Index, but the highest may not.
        Need(lane.rbegin()->first >= 0, "the lane's last slot is only a waiting place");
        const auto& ends = spawns[HumanType::Car]->Parents;
        // The size is tested first, so that both ends can be indexed. The first is the entry, from
        // which the way to the lowest slot is measured.
        if (Need(ends.size() == 2 && IsOutOfView(ends[0]) && IsOutOfView(ends[1]),
                 "cars need an entry and an exit, out of view"))
            Need(Crossings(ends[0]->Position(), lane.begin()->second->PosCustomer()->Point(), "TriggerSpawnCar") > 0,
                 "cars pass no TriggerSpawnCar on their way in");
    }

    /// How often the walk between the points enters a zone of that name.
    int Crossings(Vec2 from, Vec2 to, std::string_view zoneName) const
    {
        // Finer than the thinnest zone.
        constexpr float step = 0.02f;
        auto zones = AllIn<TriggerZone>(root);
        // Matches by prefix, so several zones can share a name with different endings. They act as
        // one area: stepping from one straight into an overlapping one is no new entry.
        std::erase_if(zones, [&](const TriggerZone* zone) { return !zone->GetNode()->id.starts_with(zoneName); });
        int count = 0;
        bool wasIn = false;
        for (const Vec2 corner : mesh.FindPath(from, to))
        {
            const float length = (corner - from).Length();
            // A corner equal to the current point has length 0 and takes no step, so the division
            // below never meets a zero.
            for (float walked = 0; walked < length; walked += step)
            {
                const Vec2 point = from + (corner - from) * (walked / length);
                const bool in =
                    std::ranges::any_of(zones, [&](const TriggerZone* zone) { return zone->Contains(point); });
                // Counts changes from outside to inside: out, in, in, out, in makes 2. A walk that
                // begins inside a zone counts as one entry.
                count += in && !wasIn;
                wasIn = in;
            }
            from = corner;
        }
        return count;
    }

    void CheckEntrance()
    {
        std::vector<Vec2> starts;
        for (const PositionShuttle* stop : AllIn<PositionShuttle>(root))
            starts.push_back(stop->PosCustomer->Point());
        // Where there are shuttle stops, guests are taken to start from those, and the spawn
        // points are not looked at here.
        if (starts.empty() && spawns.contains(HumanType::Customer))
            for (const Node* point : spawns[HumanType::Customer]->Parents)
            {
                Need(IsOutOfView(point), "guests appear in view");
                starts.push_back(point->Position());
            }

        // Only a table that is added later may stand out of doors.
        for (PositionDinner* table : AllIn<PositionDinner>(root))
            if (!dynamic_cast<PositionDinnerOrder*>(table) && ShownAtStart(table->GetNode()))
                for (const Vec2 start : starts)
                {
                    // The first seat stands for the whole table.
                    const Vec2 seat = table->PosCustomers.front()->Point();
                    // Zero entries to TriggerInside would mean a seat that is never indoors, and
                    // two a way that leaves and comes back in. TriggerHello may be crossed more
                    // than once.
                    Need(Crossings(start, seat, "TriggerInside") == 1 && Crossings(start, seat, "TriggerHello") > 0,
                         "the way to the seat at {:.2f},{:.2f} must pass TriggerHello, and TriggerInside once", seat.x,
                         seat.y);
                }
    }

    void CheckStreet()
    {
        std::set<OutSideType> kinds;
        for (const OutSideData* stream : AllIn<OutSideData>(root))
        {
            kinds.insert(stream->Types.begin(), stream->Types.end());
            Need(stream->Delay > 0 &&
                     std::ranges::all_of(stream->Spawns, [&](const Node* at) { return IsOutOfView(at); }),
                 "passers-by need a Delay, and must start out of view");
        }
        // Runs one way only: a scene may offer kinds of passers-by that the level's table does not
        // list.
        for (const OutSideType kind : design.OutSide)
            Need(kinds.contains(kind), "there is nowhere for a {} to pass", EnumName(kind));
    }

    void CheckAreas()
    {
        // A set, so two upgrades for one extension count once: with three extensions, the values
        // 0, 1 and 1 give 2 and fail. A value that is out of range is reported and left out.
        std::set<int> opened;
        for (const UpgradeEntity& upgrade : design.Upgrade)
            if (upgrade.Type == UpgradeType::Open &&
                Need(upgrade.Value < upgrades->AreaCount(), "it has no extension #{}", upgrade.Value))
                opened.insert(upgrade.Value);
        Need(std::ssize(opened) == upgrades->AreaCount(), "no upgrade opens one of its extensions");
    }

    std::string name;
    const LevelEntity& design;
    // A reference to a tree owned elsewhere, as the managers and spawn entries below are pointers
    // into it, so the checker must not outlive the scene.
    const Node& root;
    NavMesh mesh;
    Problems& problems;

    const HumanManager* humans = nullptr;
    const UpgradeManager* upgrades = nullptr;
    std::map<HumanType, const SpawnHumanData*> spawns;
    // The roles of a crew of waiters and chefs, kept unless CheckCrew finds staff.
    HumanType server = HumanType::Waiter;
    HumanType cook = HumanType::Chef;
};
} // namespace

CONTENT_RULE(FloorPlans)
{
    for (const LevelScene& level : LevelScenes())
    {
        // The template tests false when the scene does not exist. The built tree is a temporary
        // that lasts to the end of its statement, and so through Run.
        if (const NodeTemplate scene = NodeTemplate::Load("Scenes/" + level.name))
            PlanCheck(level, *scene.BuildDetached(), problems).Run();
        else
            problems.push_back(fmt::format("there is no scenes/{}.xml", level.name));
    }
}
