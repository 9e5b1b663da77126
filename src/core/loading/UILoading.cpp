/*
 * Fills a bar over a span of real time, calls back when it is full, and can swap the bar for a
 * button. The progress t outlives a run, so successive Loading calls can share one bar.
 */
#include "core/loading/UILoading.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/time/GameTime.h"
#include "platform/BuildInfo.h"

void UILoading::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtVersion);
    BIND(btnTap2Play);
    BIND(loadingImg);
    BIND(loadingBar);
    BIND(txtLoading);
    binder.Action("Tap2Continue", this, &UILoading::Tap);
}
REGISTER_COMPONENT(UILoading);

void UILoading::Init()
{
    UIView::Init();
    txtVersion->SetText(Translate("Splash/Version", BuildInfo::Version()));
}

void UILoading::Show(const Payload&)
{
    Initialize();
    content->SetActive(true);
}

void UILoading::Hide()
{
    content->SetActive(false);
}

void UILoading::Loading(float seconds, Callback onFull, bool reset)
{
    time = seconds;
    callback = std::move(onFull);
    // Since t holds seconds and not a share, a bar kept at 1.5 s goes on from half when the new
    // time is 3.
    if (reset)
        Reset();
    // Two Fill routines at once would both add to t and both call back.
    handle.Stop();
    handle = StartRoutine(this, Fill(), Segment::RealtimeUpdate);
}

void UILoading::Reset()
{
    t = 0;
    loadingImg->fillAmount = 0;
    btnTap2Play->SetActive(false);
    loadingBar->SetActive(true);
}

void UILoading::Tap2Continue(Callback onTap)
{
    tap2Continue = std::move(onTap);
    btnTap2Play->SetActive(true);
    loadingBar->SetActive(false);
    txtLoading->SetActive(false);
}

Routine UILoading::Fill()
{
    // Adding before the test lets a time of 0 skip the loop, so the division never sees it.
    for (t += GameTime::RealDelta(); t < time; t += GameTime::RealDelta())
    {
        loadingImg->fillAmount = t / time;
        co_await Frames(1);
    }
    loadingImg->fillAmount = 1;
    callback();
}
