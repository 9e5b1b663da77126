#pragma once

#include "core/base/TickData.h"
#include "core/types/FloorTypes.h"
#include "engine/scene/Component.h"

/// One stream of passers-by: a road, a pavement, a river. Its children are the points that they start from.
class OutSideData : public Component
{
public:
    /// Sends one at once and one every `Delay` seconds, of those of its kinds that are allowed.
    void Start(const std::vector<OutSideType>& allowed);
    void Bind(Binder& binder) override;

    float Delay = 0;
    std::vector<OutSideType> Types;
    std::vector<Ref<Node>> Spawns;

private:
    void SpawnOne();

    TickData tick;
};

/// Brings the street to life with the streams under it, once the level has started.
class OutSideManager : public Component
{
protected:
    void OnWake() override;

private:
    void OnStartGame();
};
