/*
 * Runs the common life of a screen: `Show` has the host switch the content on, then initializes
 * once, and `Hide` goes back through the same host.
 */
#include "core/screens/UIView.h"

#include "core/app/SplashGameManager.h"
#include "engine/draw/DrawList.h"
#include "engine/markup/Binder.h"
#include "platform/Log.h"
#include "progression/host/MainGameScene.h"

ScreenHost* UIView::Host()
{
    // The level's host wins when both exist.
    if (MainGameScene* level = MainGameScene::S())
        return level;
    return SplashGameManager::S();
}

void UIView::Show(const Payload&)
{
    ScreenHost* host = Host();
    if (!host)
        return Log::Error("No screen host for {}", GetNode()->Path());
    // Must come before `Initialize`, since `Init` counts on content that is already active.
    host->Show(this);
    Initialize();
}

void UIView::Hide()
{
    // Screens are also hidden by hooks that run while the scene, host included, is going away.
    if (ScreenHost* host = Host())
        host->Hide(this);
}

void UIView::Initialize()
{
    // The flag is set before `Init` runs, so a `Show` from within it does not start it twice.
    if (!std::exchange(isInit, true))
        Init();
}

void UIView::Describe(NodeLook& look)
{
    look.appearsWhole = true;
}

void UIView::Bind(Binder& binder)
{
    BIND(IsBack);
    BIND(content);
    binder.Action("Show", this, &UIView::ShowBare);
    BIND_ACTION(Hide);
    BIND_ACTION(Back);
}
