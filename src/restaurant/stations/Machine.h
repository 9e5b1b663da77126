#pragma once

#include "core/types/Stat.h"
#include "engine/base/Ref.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class PositionCook;
class Skeleton;

/// The appliance on an open cooking spot, which idles, works and flashes when a portion is done.
class Machine : public Component
{
public:
    virtual void Set(PositionCook* spot);
    /// Without `force` the spot has just been bought, and celebrates.
    void Unlock(bool force);
    virtual void Idle();
    /// Starts working.
    virtual void Atk();
    virtual void Complete();
    void Bind(Binder& binder) override;

protected:
    void OnWake() override { ShowDish(); }
    void ShowDish();

    Ref<Node> content;
    Ref<Skeleton> sa;
    Ref<PositionCook> cook;

private:
    void OnChangeStat(Stat stat);

    Sprite dish;
    Prefab<> effUnlock;
    Prefab<> effComplete;
};
