#pragma once

#include "core/base/Payload.h"
#include "engine/scene/Node.h"

class ScreenHost;

/// Marks a screen as a popup, which the start of a tutorial closes.
class IPopup
{
public:
    virtual ~IPopup() = default;
};

/// A screen. Its own node stays active; showing and hiding switch its `content`.
/// Open one with `MainGameScene::S()->Show<UIFoo>(payload)`. Overrides of `Init`, `Show` and `Hide` call the base.
class UIView : public Component
{
public:
    /// Whether the back key closes it.
    bool IsBack = false;
    Ref<Node> content;

    virtual void Show(const Payload& payload = {});
    virtual void Hide();
    /// Its answer to the back key.
    virtual void Back() { Hide(); }
    /// Hears, while shown, whether another screen stands in front of it, each time one opens or closes.
    virtual void Covered(bool /*covered*/) {}
    /// Whether the screens behind it count as covered while it is shown.
    virtual bool Covers() const { return true; }
    bool IsShown() const { return content->IsActive(); }
    /// The screen host of the scene in play: the level's, or the splash's. None while neither is there.
    static ScreenHost* Host();

    /// Gives markup the actions `Show`, `Hide` and `Back`.
    void Bind(Binder& binder) override;
    /// A screen opens whole, a frame or two late if its pictures take that long, rather than piece by piece.
    void Describe(NodeLook& look) override;

protected:
    /// Runs once, in the first `Show`, after the content has woken.
    virtual void Init() {}
    void Initialize();

    bool isInit = false;

private:
    void ShowBare() { Show(); }
};
