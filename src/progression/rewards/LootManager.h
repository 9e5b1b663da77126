#pragma once

#include "core/base/MonoSingleton.h"
#include "core/loot/LootData.h"
#include "engine/base/Event.h"

class LootManager;

namespace Vorn::Loot
{
class UILoot;

/// Grants currencies at once, without a flight.
class Manager : public MonoSingleton<LootManager>
{
public:
    /// The granter of the scene in play.
    static UILoot* UI();
    /// Other kinds of reward are only listed, and that only with `isUI`.
    void Loot(const LootList& rewards, bool isUI);
};

/// Passes a reward on to whoever listens.
class Item : public Component
{
public:
    Event<const LootData&> OnLoot;

    void Loot(const LootData& reward) { OnLoot.Raise(reward); }
};
} // namespace Vorn::Loot

class LootManager : public Vorn::Loot::Manager
{
};
