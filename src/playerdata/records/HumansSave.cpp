#include "playerdata/records/HumansSave.h"

#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "platform/Log.h"
#include "playerdata/DatasaveManager.h"

#include <set>

void HumanSave::SetHelper(int special, int star)
{
    Helper = true;
    Special = special;
    Star = star;
}

std::shared_ptr<HumanSave> HumanSave::Clone() const
{
    auto copy = std::make_shared<HumanSave>(*this);
    copy->Helper = false;
    return copy;
}

namespace
{
/// A floor has room for a dozen of a kind, so this many is surely damage; and each would be spawned at the start.
constexpr int mostOfAKind = 100;

bool IsStaff(HumanType type)
{
    return IsMember(type) && type != HumanType::Customer;
}

/// The highest level that merging reaches on any floor. Above it a worker has no looks.
int HighestLevel()
{
    int highest = 0;
    for (const auto& [number, zone] : DataManager::Base->Zone.Dictionary)
        for (const auto& [index, level] : zone.Dictionary)
            for (const auto& [dish, station] : level.Machine)
                highest = std::max(highest, station.Merge);
    return highest;
}

template <class Value>
void DropStrangers(OrderedMap<HumanType, Value>& map)
{
    for (const HumanType type : map.Keys())
        if (!IsStaff(type))
            map.Remove(type);
}
} // namespace

void HumansSave::Fix()
{
    DropHelpers();
    for (const HumanType type : EnumValues<HumanType>())
    {
        if (type == HumanType::Customer)
            continue;
        Dictionary.Add(type, {});
        for (auto* counts : {&Slot, &Level, &GiftBox})
            counts->Add(type, 0);
    }
    KeepInBounds();
}

// What no play can reach would stop the floor from loading: a kind of staff, a level or a special that the game
// does not know.
void HumansSave::KeepInBounds()
{
    DropStrangers(Dictionary);
    for (auto* counts : {&Merge, &Slot, &Level, &GiftBox})
        DropStrangers(*counts);

    const int highest = HighestLevel();
    const auto& specials = DataManager::Base->Special.Dictionary;
    for (auto& [type, roster] : Dictionary)
    {
        int kept = 0;
        for (const std::string& identity : roster.Keys())
        {
            if (++kept > mostOfAKind)
            {
                roster.Remove(identity);
                continue;
            }
            HumanSave& worker = *roster.At(identity);
            worker.Level = std::clamp(worker.Level, 0, highest);
            if (!specials.Contains(worker.Special))
                worker.Special = HumanSave::NoSpecial;
        }
    }
    for (auto* counts : {&Slot, &GiftBox})
        for (auto& [type, count] : *counts)
            count = std::clamp(count, 0, mostOfAKind);
    for (auto& [type, level] : Level)
        level = std::clamp(level, 0, highest);
}

void HumansSave::DropHelpers()
{
    for (auto& [type, roster] : Dictionary)
        for (const std::string& identity : roster.Keys())
            if (roster.At(identity)->Helper)
                roster.Remove(identity);
}

void HumansSave::Clear()
{
    DropWorkers();
    for (auto* counts : {&Slot, &Level, &GiftBox})
        for (auto& [type, count] : *counts)
            count = 0;
}

void HumansSave::DropWorkers()
{
    for (auto& [type, roster] : Dictionary)
        roster.Clear();
}

bool HumansSave::CanServe() const
{
    for (const auto& [type, roster] : Dictionary)
        if (roster.Count() > 0 || GiftBox.Get(type) > 0)
            return true;
    return !KindsToHire().empty();
}

// A roster from another floor, by a cloud copy or a file, may hold kinds that have no place here. The floor registers
// its staff by identity alone, so the second worker of one identity would be refused and never show.
bool HumansSave::KeepToFloor(const std::function<bool(HumanType)>& places)
{
    std::set<std::string> seen;
    int dropped = 0;
    for (auto& [type, roster] : Dictionary)
    {
        for (const std::string& identity : roster.Keys())
        {
            if (places(type) && seen.insert(identity).second)
                continue;
            roster.Remove(identity);
            ++dropped;
        }
        if (!places(type) && GiftBox.Get(type) > 0)
        {
            dropped += GiftBox.Get(type);
            GiftBox[type] = 0;
        }
    }
    if (dropped > 0)
        Log::Info("{}: {} workers and gift boxes have no place on this floor, and are let go", key, dropped);
    return dropped > 0;
}

std::shared_ptr<HumanSave> HumansSave::GetHuman(HumanType type, const std::string& identity)
{
    std::shared_ptr<HumanSave>& worker = Dictionary[type][identity];
    if (!worker)
        worker = std::make_shared<HumanSave>(HumanSave{.Level = 0});
    return worker;
}

void HumansSave::DestroyHuman(HumanType type, const std::string& identity)
{
    if (Roster* roster = Dictionary.Find(type))
        roster->Remove(identity);
}

bool HumansSave::HasIdentity(const std::string& identity) const
{
    for (const auto& [type, roster] : Dictionary)
        if (roster.Contains(identity))
            return true;
    return false;
}

int HumansSave::CountHuman(HumanType type) const
{
    const Roster* roster = Dictionary.Find(type);
    return (roster ? roster->Count() : 0) + GiftBox.Get(type);
}

std::vector<HumanType> HumansSave::KindsToHire() const
{
    const std::vector<float>& weights = DataManager::Base->Zone.Level()->Buy;
    std::vector<HumanType> kinds;
    for (HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
        if (weights.at(static_cast<size_t>(kind)) > 0 && !CheckFull(kind))
            kinds.push_back(kind);
    return kinds;
}

void HumansSave::Synchronized()
{
    if (!DataManager::Save->Universe()->IsInit)
        return;

    // A helper who is still due is spawned by the helper button; left here, it would also return as staff.
    DropHelpers();

    std::vector<int> undealt = DataManager::Save->Special()->Equipped();
    std::vector<HumanSave*> candidates;
    for (const auto& [type, roster] : Dictionary)
    {
        for (const auto& [identity, worker] : roster)
        {
            if (const auto kept = std::ranges::find(undealt, worker->Special); kept != undealt.end())
            {
                undealt.erase(kept);
                continue;
            }
            worker->RemoveSpecial();
            candidates.push_back(worker.get());
        }
    }
    for (const int id : undealt)
    {
        if (HumanSave* worker = Helper::RandomValue(candidates))
        {
            worker->ApplySpecial(id);
            std::erase(candidates, worker);
        }
    }
    Save();
}
