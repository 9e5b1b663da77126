#include "core/app/SplashGameManager.h"

#include "core/app/GameManager.h"
#include "core/app/MonoScene.h"
#include "core/loading/UILoading.h"
#include "engine/markup/Binder.h"
#include "playerdata/services/AdsManager.h"

namespace
{
constexpr float barSeconds = 2;
}

void SplashGameManager::Bind(Binder& binder)
{
    BIND(Loading);
}
REGISTER_COMPONENT(SplashGameManager);

void SplashGameManager::OnStart()
{
    Loading->Show();
    Loading->Loading(barSeconds, {this, &SplashGameManager::OfferTap}, false);
    if (AppManager::Ads)
        AppManager::Ads->HideBanner();
}

void SplashGameManager::OfferTap()
{
    Loading->Tap2Continue({this, &SplashGameManager::EnterLevel});
}

void SplashGameManager::EnterLevel()
{
    MonoScene::S()->Load(GameManager::SavedLevelScene());
}
