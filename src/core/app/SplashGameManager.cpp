#include "core/app/SplashGameManager.h"

#include "core/app/GameManager.h"
#include "core/app/MonoScene.h"
#include "core/loading/UILoading.h"
#include "core/widgets/UIConfirm.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/markup/TemplateLibrary.h"
#include "playerdata/services/AdsManager.h"

#include <chrono>

namespace
{
constexpr float barSeconds = 2;
/// Of each frame on the splash, what reading ahead may take. All of it takes some 130 ms.
constexpr auto readingPerFrame = std::chrono::milliseconds(2);

/// What cannot be read is left to its first use, which says why as it always has.
template <class Read>
void Quietly(Read read)
{
    try
    {
        read();
    }
    catch (const std::exception&)
    {
    }
}
} // namespace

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
    StartRoutine(this, ReadAhead(), Segment::RealtimeUpdate);
}

Routine SplashGameManager::ReadAhead()
{
    using Clock = std::chrono::steady_clock;
    // The first frame comes at once, as the launch's.
    co_await Frames(1);
    auto until = Clock::now() + readingPerFrame;
    TemplateLibrary& markup = *TemplateLibrary::S();
    for (const std::string& file : markup.Files())
    {
        Quietly([&] { markup.ReadAhead(file); });
        if (Clock::now() >= until)
        {
            co_await Frames(1);
            until = Clock::now() + readingPerFrame;
        }
    }
    ArtLibrary& art = *ArtLibrary::S();
    for (const std::string& atlas : art.Atlases())
    {
        std::vector<std::string> names;
        Quietly([&] { names = art.Names(atlas); });
        for (const std::string& name : names)
        {
            Quietly([&] { art.Find(atlas, name); });
            if (Clock::now() >= until)
            {
                co_await Frames(1);
                until = Clock::now() + readingPerFrame;
            }
        }
    }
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
