#pragma once

#include "engine/scene/ObjectPool.h"
#include "progression/vip/Vip.h"

#include <map>

class Miner;

/// The spot where one kind of visitor stands.
class SpawnVipData : public Component
{
public:
    TypeVip Type{};
    ::Prefab<Vip> Prefab;

    void Bind(Binder& binder) override;
};

/// Decides which visitors may come to this level, and when.
class VipManager : public Component
{
public:
    /// Lets the kind come after its wait, unless it is on its way or here already.
    void Spawn(TypeVip type);
    /// The visitor of that kind has left.
    void Destroy(TypeVip type);

    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnStartGame();
    void OnOpenDish();
    void SpawnEventVisitor();
    /// Whether the kind comes by itself, from the level's start on.
    bool IsRegular(TypeVip type) const;
    Routine Arrive(TypeVip type);

    std::vector<Ref<SpawnVipData>> spawns;
    /// The kinds that are on their way or here.
    std::map<TypeVip, RoutineHandle> dicHandle;
    PooledRef<Miner> miner;
};
