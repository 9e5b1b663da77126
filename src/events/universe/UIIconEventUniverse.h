#pragma once

#include "core/widgets/UINoti.h"
#include "events/hub/UIIconEvent.h"

struct MachineData;

/// The HUD icon of both side-map events. On the side map it also watches for missions being reached.
class UIIconEventUniverse : public UIIconEventItem
{
public:
    void Set() override;
    void OnClick() override;

private:
    void OnOpenDish(int dish);
    void OnUpgradeMachine(const MachineData& station);
    /// Does nothing to a mission that is already reached.
    void Complete(int id);
};

/// Lit while a reward of the pass can be claimed.
class UINotiRewardUniverse : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
};

/// Lit until the event's icon is first tapped.
class UINotiWellComeUniverse : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
    void OnCompleteTutorial(int tut);
};
