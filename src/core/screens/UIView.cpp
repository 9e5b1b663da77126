#include "core/screens/UIView.h"

#include "engine/markup/Binder.h"
#include "progression/host/MainGameScene.h"

void UIView::Show(const Payload&)
{
    MainGameScene::S()->Show(this);
    Initialize();
}

void UIView::Hide()
{
    // Screens are also hidden by hooks that run while the scene, host included, is going away.
    if (MainGameScene* host = MainGameScene::S())
        host->Hide(this);
}

void UIView::Initialize()
{
    if (!std::exchange(isInit, true))
        Init();
}

void UIView::Bind(Binder& binder)
{
    BIND(IsBack);
    BIND(content);
    binder.Action("Show", this, &UIView::ShowBare);
    BIND_ACTION(Hide);
    BIND_ACTION(Back);
}
