/*
 * Joins one id's design and rarity rows from the database with its entry in the save. A piece only
 * points at these three, so it is cheap to build for a single question and sees later changes to
 * the save.
 */
#include "shop/collection/EquipmentPiece.h"

#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "specials/cards/Specials.h"

// The rarity is looked up through entity, so entity has to stay declared before it.
EquipmentPiece::EquipmentPiece(int id)
    : entity(&DataManager::Base->Equipment.Dictionary.At(id)),
      rarity(&DataManager::Base->Rarity.Dictionary.At(entity->Rarity)),
      save(DataManager::Save->Collection()->Equipment.At(id).get())
{
}

std::string EquipmentPiece::Name() const
{
    return Translate(fmt::format("Name_Equipment/{}", entity->Id));
}

Sprite EquipmentPiece::Picture() const
{
    return LoadSprite(save->IsOwned() ? "Equipment" : "ShadowEquipment", entity->Id);
}

int EquipmentPiece::Level() const
{
    // With 10 prices a saved 12 gives 9.
    return std::clamp(save->Level, 0, static_cast<int>(rarity->PriceEquipment.size()) - 1);
}

bool EquipmentPiece::IsMax() const
{
    return save->Level >= std::ssize(rarity->PriceEquipment) - 1;
}

int EquipmentPiece::CardsNeeded() const
{
    return rarity->CardEquipment.at(Level());
}

void EquipmentPiece::ShowProgress(Image* bar, Text* label) const
{
    Specials::ShowCards(bar, label, save->Count, CardsNeeded());
}
