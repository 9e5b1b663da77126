#pragma once

#include "engine/scene/ObjectPool.h"

#include <map>

class UIButtonVip;
class Vip;

/// The HUD's column of buttons, one for each visitor who is here.
class UICollectionVip : public Component
{
public:
    /// The miner's button; null while he is away.
    Node* PosMiner() const;

    void SpawnVip(Vip* vip);
    void DeSpawnVip(Vip* vip);
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnStartGame();
    void OnOpenDish();

    Prefab<UIButtonVip> prb;
    Ref<Node> content;
    std::map<const Vip*, Ref<UIButtonVip>> items;
    PooledRef<UIButtonVip> buttonMiner;
};
