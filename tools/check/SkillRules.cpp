#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "specials/skills/BaseSkill.h"

CONTENT_RULE(Skills)
{
    for (const int id : DataManager::Base->Special.Dictionary.Keys())
        if (!BaseSkill::Exists(id))
            problems.push_back(fmt::format("tables/Special.csv: special {} has no skill", id));
}
