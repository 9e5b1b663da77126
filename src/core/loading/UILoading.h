#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/time/Routine.h"

class Image;
class Text;

/// A bar that fills in real time and, when asked, gives way to a button. It needs no screen host.
class UILoading : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Bind(Binder& binder) override;

    /// Calls `onFull` when the bar has run for `seconds`. Without `reset` it carries on from where it is.
    void Loading(float seconds, Callback onFull, bool reset);
    void Reset();
    /// Swaps the bar for the button, every tap of which calls `onTap`.
    void Tap2Continue(Callback onTap);

private:
    void Init() override;
    void Tap() { tap2Continue(); }
    Routine Fill();

    Ref<Text> txtVersion;
    Ref<Node> btnTap2Play;
    Ref<Image> loadingImg;
    Ref<Node> loadingBar;
    Ref<Text> txtLoading;

    RoutineHandle handle;
    float time = 1.5f;
    float t = 0;
    Callback callback;
    Callback tap2Continue;
};
