#pragma once

#include "core/types/FloorTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

/// What one `Open` upgrade adds to the floor: `<OpenData id="opens" Item="terrace parasols"/>`.
class OpenData : public Component
{
public:
    void Bind(Binder& binder) override;

    std::vector<Ref<Node>> Item;
};

/// Sets up the stations that are its children, and carries out the level's one-time upgrades.
class UpgradeManager : public Component
{
public:
    /// By its place in the level's list. With `force` it is a replay, which skips what the records already hold.
    void Upgrade(int index, bool force);
    void OpenArea(int index);
    int AreaCount() const { return static_cast<int>(opens.size()); }
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnStartGame();
    void MakeRoomFor(HumanType type, bool force);

    std::vector<Ref<OpenData>> opens;
};
