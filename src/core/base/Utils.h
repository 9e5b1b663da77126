#pragma once

#include "core/types/RewardTypes.h"
#include "engine/base/Geometry.h"

#include <initializer_list>

class Collider;

namespace Vorn::Loot
{
struct LootData;
}

enum class LayerInt
{
    Dish = 16
};

enum class LayerBit
{
    Dish = 1 << static_cast<int>(LayerInt::Dish)
};

/// Small services that every part of the game uses.
namespace Utils
{
/// The key that names a currency's sprites and terms: "Coin" or the side map in play for the level's money, the
/// event in play for points, otherwise the currency's own name.
std::string GetCurrency(CurrencyType type);
/// Coins, or the money of a side map.
bool IsLevelCurrency(CurrencyType type);
/// The one of those that the level in play pays in.
CurrencyType LevelCurrency();

/// Copies of the rewards with those of one kind added up, in the order of their first appearance.
std::vector<Vorn::Loot::LootData> Merge(const std::vector<Vorn::Loot::LootData>& data);
/// The same, after drawing a piece for each piece of random equipment.
std::vector<Vorn::Loot::LootData> Extract(const std::vector<Vorn::Loot::LootData>& data);

/// A walkable point of the area at `radius` from `start`, or nearer when there is none. As a last resort, any point
/// close to `start`.
Vec2 GetRandomPosition(Vec2 start, float radius, const Collider* area);
/// The world point under a screen point.
Vec2 GetCamPosition(Vec2 screen);
bool IsObjectVisible(Vec2 position);
int FindLayer(std::initializer_list<LayerBit> layers);

void CopyToClipboard(const std::string& text);
} // namespace Utils
