/*
 * Makes sure that the upgrade cards and the renovation places have the texts and pictures they ask
 * for. Both rules build their keys from the tables, so a new row is covered without a change here.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Localization.h"
#include "progression/renovation/Places.h"
#include "progression/upgrades/UIUpgradeItem.h"

CONTENT_RULE(UpgradeCards)
{
    for (const TitleUpgradeEntity& kind : DataManager::Base->TitleUpgrade.Dictionary.Values())
    {
        // Gathers the description and one title per number below Max. A kind with Max 3 needs four
        // terms: the description and the titles 0, 1 and 2.
        std::vector terms{UpgradeNames::Description(kind)};
        for (int title = 0; title < kind.Max; ++title)
            terms.push_back(UpgradeNames::Title(kind, title));
        for (const std::string& term : terms)
            if (!Localization::S()->HasTerm(term))
                problems.push_back(fmt::format("there is no term \"{}\"", term));
        if (!Sprite::Find("Upgrade", UpgradeNames::Icon(kind)))
            problems.push_back("there is no sprite Upgrade/" + UpgradeNames::Icon(kind));
    }
}

CONTENT_RULE(PlaceNames)
{
    const ZoneTable& zones = DataManager::Base->Zone;
    // Counts up until a zone has no level 0, so zones numbered beyond a gap, such as side maps,
    // are not visited.
    for (int zone = 0; zones.Find(zone, 0); ++zone)
    {
        if (!Places::Picture(zone) || !Localization::S()->HasTerm(fmt::format("Name_Map/Renovate_{}", zone)))
            problems.push_back(fmt::format("zone {} needs a picture and a name", zone));
        for (int level = 0; zones.Find(zone, level); ++level)
            if (!Places::Picture(zone, level) ||
                !Localization::S()->HasTerm(fmt::format("Name_Map/Renovate_{}_{}", zone, level)))
                problems.push_back(fmt::format("Zone{}_{} needs a picture and a name", zone, level));
    }
}
