/*
 * Translates the description and stat term of each equipment row and the name of each chest type,
 * adding nothing to the problem list itself.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "engine/text/Localization.h"

CONTENT_RULE(EquipmentTerms)
{
    // A term that is missing reports itself.
    for (const auto& [id, piece] : DataManager::Base->Equipment.Dictionary)
    {
        Translate(fmt::format("Desc_Equipment/{}", id));
        Translate(fmt::format("Stat/{}", piece.Stat));
    }
    for (const ChestType type : DataManager::Base->Chest.Dictionary.Keys())
        Translate(fmt::format("Name_Chest/{}", type));
}
