/*
 * Builds translation and sprite keys from the zone and level numbers: zone 2, level 3 gives the
 * name key Name_Map/Renovate_2_3 and the picture 2_3 in Renovate.
 */
#include "progression/renovation/Places.h"

#include "core/resources/ResourceManager.h"
#include "engine/text/Localization.h"

std::string Places::Name(int zone)
{
    return Translate(fmt::format("Name_Map/Renovate_{}", zone));
}

std::string Places::Name(int zone, int level)
{
    return Translate(fmt::format("Name_Map/Renovate_{}_{}", zone, level));
}

Sprite Places::Picture(int zone)
{
    return LoadSprite("Nation", zone);
}

Sprite Places::Picture(int zone, int level)
{
    return LoadSprite("Renovate", fmt::format("{}_{}", zone, level));
}
