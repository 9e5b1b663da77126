/*
 * Lists a chest's chances as percentages. The popup takes the chest type from its payload and
 * hands it to each row, and the row's subclass picks which weights of the chest table to read.
 */
#include "shop/chests/UIInforChest.h"

#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(UIInforChestItemEquipment);
REGISTER_COMPONENT(UIInforChestItemStaff);
REGISTER_COMPONENT(UIInforChest);

void UIInforChestItem::Bind(Binder& binder)
{
    BIND(txtRate);
}

void UIInforChestItem::Set(ChestType type)
{
    const std::vector<float>& weights = Weights(DataManager::Base->Chest.Dictionary.At(type));
    // A label's position is its rarity, so the labels must be bound in the order of the enum. A
    // weight of 0.25 is passed on as 25. Fewer weights than labels makes at() throw, while surplus
    // weights are not shown.
    for (size_t i = 0; i < txtRate.size(); ++i)
        txtRate[i]->SetText(Translate(fmt::format("{} chance", static_cast<Rarity>(i)), weights.at(i) * 100));
}

const std::vector<float>& UIInforChestItemEquipment::Weights(const ChestEntity& entity) const
{
    return entity.Equipment;
}

const std::vector<float>& UIInforChestItemStaff::Weights(const ChestEntity& entity) const
{
    return entity.Special;
}

void UIInforChest::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(infors);
}

void UIInforChest::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto type = payload.Get<ChestType>();
    txtName->SetTerm(fmt::format("Name_Chest/{}", type));
    for (UIInforChestItem* row : infors)
        row->Set(type);
}
