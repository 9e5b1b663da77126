/*
 * Holds the drawing that reward cells share, and manages the set of cells on a screen.
 * `RewardCells` picks a template by the kind of reward, takes a cell from the pool, lets it draw
 * the payload and remembers it until `Clear` gives it back.
 */
#include "progression/rewards/UIItem.h"

#include "core/config/Constant.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"

namespace Vorn::Loot
{
void UIItem::ShowAmount(double amount)
{
    txtAmount->SetText(amountPrefix + Helper::Show(amount));
}

void UIItem::ShowRarity(Rarity rarity, bool tintAmount)
{
    // The frame is optional in markup, so a template may go without one.
    if (imgFrame)
        imgFrame->sprite = LoadSprite("MiniFrameEquipment", rarity);
    if (tintAmount)
        txtAmount->color = Constant::Rarity2Color2.At(rarity);
}

void UIItem::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND_OPTIONAL(imgFrame);
    BIND(txtAmount);
}

// Needs exactly two parts around one colon, so a second colon makes it fail. On failure `value`
// may already hold the parsed type.
bool ParseValue(std::string_view text, ItemData& value)
{
    const std::vector<std::string_view> parts = Split(text, ':');
    return parts.size() == 2 && ::ParseValue(parts[0], value.Type) && ::ParseValue(parts[1], value.Item);
}
} // namespace Vorn::Loot

using Vorn::Loot::ItemData;
using Vorn::Loot::UIItem;

UIItem* RewardCells::Add(const Vorn::Loot::LootData& reward, Node* parent)
{
    if (!reward.Data)
        return nullptr;
    // The first listed entry for a kind wins. Otherwise the kind's name gives the path, so a chest
    // takes "Rewards/Chest".
    const auto listed = std::ranges::find(lstLootItem, reward.Type, &ItemData::Type);
    const Prefab<UIItem> source = listed != lstLootItem.end()
                                      ? listed->Item
                                      : Prefab<UIItem>(NodeTemplate::Load(fmt::format("Rewards/{}", reward.Type)));
    UIItem* cell = items.emplace_back(PoolManager::Spawn(source, parent));
    cell->Set(*reward.Data);
    return cell;
}

void RewardCells::Show(const LootList& rewards, Node* parent)
{
    Clear();
    for (const Vorn::Loot::LootData& reward : rewards)
        Add(reward, parent);
}

void RewardCells::Clear()
{
    // The list is emptied before the first cell goes back, so `items` never holds a cell that is
    // already in the pool.
    for (UIItem* cell : std::exchange(items, {}))
        PoolManager::Despawn(cell);
}

void RewardCells::Bind(Binder& binder)
{
    BIND(lstLootItem);
}
