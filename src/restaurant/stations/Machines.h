#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "restaurant/stations/MachineData.h"

#include <vector>

class Active;
class Image;
class PositionCook;
class SortingGroup;
class Unlock;
class Upgrade;
struct MachineSave;
struct UpgradeMachineData;

/// A station: the cooking spots of one dish, which the player unlocks once and then levels up.
class Machines : public Component
{
public:
    /// Sets the station up at the start of the level, and replays what the player has bought.
    void Set();
    /// With `force` these two are a silent replay; without, a purchase that the caller charges for.
    virtual void Unlock(bool force);
    void Upgrade(bool force);
    /// Opens the popup that fits its state.
    void OnClick();
    /// Lights up the visuals of the open spots for an instant, to say that something was bought.
    void Flash();
    /// Gives the visuals of the open spots a small jolt.
    void Nudge();

    int DishId() const { return data.Dish.Id; }
    bool IsOpen() const;
    bool IsMaxLevel() const;
    /// The price of the station while it is closed, then of its next level.
    double NextCost() const;
    /// Whether there is something left to buy, and the money for it.
    bool CanAfford() const;
    /// Whether its lock sign is up.
    bool EnableOpen() const;
    MachineData* Data() { return &data; }
    /// Both are null until `Set`.
    MachineSave* Save() const { return save.get(); }
    const MachineEntity* Entity() const { return data.entity; }
    ::Active* Active() const { return active; }
    /// In the order in which they open.
    const std::vector<Ref<PositionCook>>& Cooks() const { return cooks; }

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    virtual void InitSave();

private:
    void RegisterTutorials();
    void PointAtFirstSpot();
    void OnOpenDish();
    void OpenSpot(bool force);
    void Grant(const UpgradeMachineData& reward, bool force);
    Routine TemptMiner();

    Ref<Image> spDish;
    Ref<SortingGroup> sort;
    Ref<Node> icon;
    std::vector<Ref<PositionCook>> cooks;
    Ref<::Unlock> unlock;
    Ref<::Upgrade> upgrade;
    Ref<::Active> active;
    MachineData data;
    std::shared_ptr<MachineSave> save;
};

/// A station of the Farm, with a pen for its animals to roam.
class MachinesF : public Machines
{
public:
    void Unlock(bool force) override;
    /// Somewhere in the pen.
    Vec2 GetRandomPosition() const;
    void Bind(Binder& binder) override;

protected:
    void InitSave() override;

private:
    Ref<Node> objOpen;
    Vec2 offsetPosition;
    /// Half the pen's size.
    Vec2 limitPosition;
};
