#pragma once

#include "core/types/RewardTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/ObjectPool.h"

#include <vector>

class Image;
class Skeleton;
class Text;
class UIStar;

/// How a special character is named and pictured, on whichever screen.
namespace Specials
{
std::string Name(int id);
std::string SkillName(int id);
/// What the star with that index (from 0) adds.
std::string StarBonus(int id, int index);
/// Some show the money of the current level.
Sprite SkillIcon(int id);
Rarity RarityOf(int id);
/// The cards that each star costs.
const std::vector<int>& StarCosts(int id);

/// The rarity's name, in its colour.
void ShowRarity(Text* label, int id);
void ShowStars(const std::vector<Ref<UIStar>>& stars, int lit);
void ShowCards(Image* bar, Text* label, int count, int need);
/// The cards towards the next star; at the highest star a full bar, with the spare cards on top of its cost.
void ShowProgress(Image* bar, Text* label, int id, int count, int star);
} // namespace Specials

/// The animated figure of a special character on a screen, borrowed from the pool.
class SpecialFigure
{
public:
    /// Hands back the one that it showed before.
    Skeleton* Show(int id, Node* parent);
    void Clear();

private:
    PooledRef<Skeleton> figure;
};
