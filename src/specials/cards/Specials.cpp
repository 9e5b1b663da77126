/*
 * Turns a character's id into texts, icons and costs, and fills the widgets that a screen passes
 * in. The functions read tables and constants, while star and card counts come from the caller.
 * `SpecialFigure` alone keeps state: the pooled skeleton that it has borrowed.
 */
#include "specials/cards/Specials.h"

#include "core/app/DataManager.h"
#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "progression/stations/UIStar.h"

namespace Specials
{
std::string Name(int id)
{
    return Translate(fmt::format("Name_Special/{}", id));
}

std::string SkillName(int id)
{
    return Translate(fmt::format("Skill_Special/{}", id));
}

std::string StarBonus(int id, int index)
{
    const StarEntity& row = DataManager::Base->Special.Dictionary.At(id).Star.at(index);
    // The texts count from 1: index 0 of character 7 reads "Desc_Star/7-1". An active row holds a
    // fraction and is shown as a percentage, 0.25 as 25; other values are shown as they are.
    return Translate(fmt::format("Desc_Star/{}-{}", id, index + 1),
                     Format("{0:0.##}", row.Skill.Value * (row.Active ? 100 : 1)));
}

Sprite SkillIcon(int id)
{
    if (Constant::SkillUniverse.contains(id))
        return LoadSprite("SkillSpecial", fmt::format("{}_{}", id, Utils::GetCurrency(CurrencyType::Coin)));
    return LoadSprite("SkillSpecial", id);
}

Rarity RarityOf(int id)
{
    return DataManager::Base->Special.Dictionary.At(id).Rarity;
}

const std::vector<int>& StarCosts(int id)
{
    return DataManager::Base->Rarity.Dictionary.At(RarityOf(id)).CardSpecial;
}

void ShowRarity(Text* label, int id)
{
    label->SetText(Translate(EnumName(RarityOf(id))));
    label->color = Constant::Rarity2Color2.At(RarityOf(id));
}

void ShowStars(const std::vector<Ref<UIStar>>& stars, int lit)
{
    // `lit` drops by one per star: with 2 of 5, the first two are lit.
    for (UIStar* star : stars)
        star->SetStarSpecial(lit-- > 0);
}

void ShowCards(Image* bar, Text* label, int count, int need)
{
    label->SetText(fmt::format("{}/{}", count, need));
    // 3 of 4 cards fill 0.75, and 6 of 4 stop at 1. `need` must not be zero.
    bar->fillAmount = std::min(1.0f, static_cast<float>(count) / need);
}

void ShowProgress(Image* bar, Text* label, int id, int count, int star)
{
    const std::vector<int>& costs = StarCosts(id);
    // `star` counts the stars already gained, so it is also the index of the next cost. With costs
    // 2 and 5, star 1 and 3 cards give "3/5"; star 2 has no next cost, so 3 spare cards give
    // "8/5".
    if (star < std::ssize(costs))
        ShowCards(bar, label, count, costs[star]);
    else
        ShowCards(bar, label, count + costs.back(), costs.back());
}
} // namespace Specials

Skeleton* SpecialFigure::Show(int id, Node* parent)
{
    // Must come first: the assignment below replaces the reference to the old figure.
    Clear();
    const Prefab<Skeleton> portrait = ResourceManager::S()->LoadGraphic(fmt::format("Special/{}", id));
    figure = PoolManager::Spawn(portrait, parent);
    // Another screen may have left it in the middle of its skill.
    figure->Play("Idle", true);
    // Still the pool's object; drop the pointer at the next `Show` or `Clear`.
    return figure.Get();
}

void SpecialFigure::Clear()
{
    PoolManager::Despawn(figure.Get());
}
