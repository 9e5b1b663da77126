/*
 * Walks through the event's icon, main popup, offer and welcome popup once for each of two maps.
 * The map's name goes into every picture's name, which keeps the second round from reusing the
 * names of the first.
 */
#include "core/events/Channels.h"
#include "events/universe/UniversePopups.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shots/Shots.h"

SHOTS(SideMapPass)
{
    for (const auto& [map, offer] :
         {std::pair<std::string, OfferType>{"Moon", OfferType::BigBoxMoon}, {"Farm", OfferType::BigBoxFarm}})
    {
        game.StartEvent(map);
        // Both rounds open missions in this same record, so each begins by clearing it.
        DataManager::Save->Farm()->Clear();
        game.StartAt("Zone0_2");
        for (const int id : {0, 1, 2})
        {
            // Opened before the event is raised, so listeners run after the mission's change.
            DataManager::Save->Farm()->DicMission.At(id)->OpenMission();
            Channels::S()->evtCompleteUniverse.Raise(id);
        }
        game.Snap("UIIconEvent" + map);
        game.Tap("UIIconEventUniverse");
        game.Snap("UIEventUniverse-" + map);
        game.Tap("objNotiNormal");
        game.Tap("btnPremium");
        game.Snap("UIEventUniverse-" + map + "-premium", 3);
        game.Back();
        MainGameScene::S()->Show<UIOfferUniverse>(offer);
        game.Snap("UIOfferUniverse-" + map);
        game.Back();
        MainGameScene::S()->Show<UIWelcomeUniverse>();
        game.Snap("UIWelcomeUniverse-" + map);
    }
}
