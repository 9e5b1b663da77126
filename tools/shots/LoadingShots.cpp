/*
 * Pictures what covers the game while it loads or travels: the splash, the waiting sign, an ad,
 * and the trips between maps. The splash series starts no level, since its first pictures must
 * catch the launch itself.
 */
#include "shots/Shots.h"

#include "core/loading/Transitions.h"
#include "core/loading/UIWaitting.h"
#include "engine/scene/Scene.h"
#include "playerdata/services/AdsManager.h"
#include "progression/host/MainGameScene.h"

SHOTS(Splash)
{
    game.Snap("UILoading", 1.2);
    game.Snap("Splash", 1.2);
    game.Back();
    game.Snap("UIConfirm-splash");
    game.Back();
    Scene::S()->Root()->GetInChildren<UIWaitting>()->Show(UIWaitting::untilHidden);
    game.Snap("UIWaitting");
    AppManager::Ads->ShowRewardedAd({}, "");
    game.Snap("AdCard", 1.2);
}

SHOTS(Trips)
{
    game.StartAt("Zone0_1");
    MainGameScene* host = MainGameScene::S();
    for (const int zone : {1, 2, 3})
    {
        UIView* screen = host->Show<UILoadingMap>(ZoneTrip{zone, {}});
        // Zone 1 keeps the plain screen name, while zone 2 gives UILoadingMap-2.
        game.Snap(zone == 1 ? "UILoadingMap" : fmt::format("UILoadingMap-{}", zone), 3);
        screen->Hide();
    }

    host->Show<UILoadingMoon>(SideMapTrip{true, {}});
    game.Snap("UILoadingMoon-start", 0.4);
    // The waits add up, so this shows the same trip about 2.8 after it began.
    game.Snap("UILoadingMoon", 2.4);
    host->Show<UILoadingMoon>(SideMapTrip{false, {}});
    game.Snap("UILoadingMoon-back", 2.4);

    host->Show<UILoadingFarm>(SideMapTrip{true, {}});
    game.Snap("UILoadingFarm", 2.6);
    host->Show<UILoadingFarm>(SideMapTrip{false, {}});
    game.Snap("UILoadingFarm-back", 2.6);
}
