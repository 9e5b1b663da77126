#include "core/app/SplashGameManager.h"

#include "core/app/GameManager.h"
#include "core/app/MonoScene.h"
#include "core/loading/UILoading.h"
#include "core/widgets/UIConfirm.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "playerdata/services/AdsManager.h"

namespace
{
constexpr float barSeconds = 2;
}

void SplashGameManager::Bind(Binder& binder)
{
    ScreenHost::Bind(binder);
    BIND(Loading);
}
REGISTER_COMPONENT(SplashGameManager);

void SplashGameManager::OnStart()
{
    Loading->Show();
    Loading->Loading(barSeconds, {this, &SplashGameManager::OfferTap}, false);
    if (AppManager::Ads)
        AppManager::Ads->HideBanner();
    tick.RegisterTick({this, &SplashGameManager::CheckBack});
}

void SplashGameManager::CheckBack()
{
    if (!Input::S()->BackWentDown())
        return;
    if (UIConfirm* box = Find<UIConfirm>(); box && box->IsShown())
        return box->Back();
    UIConfirm::AskQuit();
    // The title picture covers a level's screens; here the question must come over it.
    Canvas* box = Find<UIConfirm>()->GetNode()->Get<Canvas>();
    box->sortingOrder = std::max(box->sortingOrder, Loading->GetNode()->Get<Canvas>()->sortingOrder + 1);
}

void SplashGameManager::OfferTap()
{
    Loading->Tap2Continue({this, &SplashGameManager::EnterLevel});
}

void SplashGameManager::EnterLevel()
{
    MonoScene::S()->Load(GameManager::SavedLevelScene());
}
