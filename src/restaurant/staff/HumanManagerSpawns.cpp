/*
 * Puts actors and gift boxes on the floor and chooses the points where they appear or walk. The
 * actors share one path, `iSpawnHuman`, and differ in how their point is picked. Points, prefab
 * and walking area come from the kind's entry in `dicSpawn`, which `OnWake` fills, so nothing can
 * be spawned before that.
 */
#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "engine/physics/Collider.h"
#include "restaurant/actors/Car.h"
#include "restaurant/actors/Customer.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/GiftBox.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
constexpr float wanderRadius = 2.5f;

auto DistanceTo(Vec2 position)
{
    // Squared distances sort like real ones: 3 and 4 become 9 and 16, in the same order.
    return [position](const Node* point) { return Helper::SqrMagnitude(point->Position(), position); };
}
} // namespace

Human* HumanManager::iSpawnHuman(Node* point, HumanType type, const InitHumanData& init)
{
    Human* human = PoolManager::Spawn(SpawnOf(type)->Prefab, point);
    // `RestoreStaff` passes a saved identity through `init`; a fresh hire passes none.
    human->Set(init);
    return human;
}

Worker* HumanManager::SpawnWorker(HumanType type, const InitHumanData& init)
{
    return dynamic_cast<Worker*>(iSpawnHuman(GetRandomSpawn(type), type, init));
}

Customer* HumanManager::SpawnCustomer(const InitHumanData& init)
{
    return dynamic_cast<Customer*>(iSpawnHuman(GetOrderSpawn(HumanType::Customer), HumanType::Customer, init));
}

Car* HumanManager::SpawnCar(const InitHumanData& init)
{
    return dynamic_cast<Car*>(iSpawnHuman(GetIndexSpawn(HumanType::Car, 0), HumanType::Car, init));
}

GiftBox* HumanManager::SpawBox(HumanType type)
{
    // The roster stays untouched, since `RestoreStaff` also comes here for boxes that are already
    // counted.
    GiftBox* box = PoolManager::Spawn(giftBoxFr, GetVisibleSpawn(type));
    box->Set(type);
    return box;
}

Worker* HumanManager::Helper()
{
    // Chef is chosen only when no staff member is present and the floor has a place for chefs.
    const bool allRound = DictionaryStaff::S()->Count() > 0 || !dicSpawn.Contains(HumanType::Chef);
    return SpawnWorker(allRound ? HumanType::Staff : HumanType::Chef);
}

Node* HumanManager::GetIndexSpawn(HumanType type, int index) const
{
    return SpawnOf(type)->Parents.at(index);
}

Node* HumanManager::GetOrderSpawn(HumanType type) const
{
    return SpawnOf(type)->OrderParent();
}

Node* HumanManager::GetRandomSpawn(HumanType type) const
{
    return Helper::RandomValue(SpawnOf(type)->Parents);
}

Node* HumanManager::GetVisibleSpawn(HumanType type) const
{
    // This is a copy, so dropping the points out of view leaves the kind's own list whole.
    std::vector<Ref<Node>> visible = SpawnOf(type)->Parents;
    std::erase_if(visible, [](const Node* point) { return !Utils::IsObjectVisible(point->Position()); });
    return visible.empty() ? GetRandomSpawn(type) : Helper::RandomValue(visible).Get();
}

Node* HumanManager::GetNearestSpawn(HumanType type, Vec2 position) const
{
    // The list must hold at least one point, as an empty range has no minimum. Of equally near
    // points the first wins.
    return std::ranges::min(SpawnOf(type)->Parents, {}, DistanceTo(position));
}

Node* HumanManager::GetFurthestSpawn(HumanType type, Vec2 position) const
{
    return std::ranges::max(SpawnOf(type)->Parents, {}, DistanceTo(position));
}

Vec2 HumanManager::GetRandomWalk(Vec2 start, HumanType type) const
{
    const Collider* area = SpawnOf(type)->Walk;
    // A start outside the area is replaced by the nearest spawn point, so the walk is drawn around
    // that point instead.
    if (!area->Contains(start))
        start = GetNearestSpawn(type, start)->Position();
    return Utils::GetRandomPosition(start, wanderRadius, area);
}
