/*
 * Counts down to the event's end on its screen, by a tick that Show starts and Hide stops.
 */
#include "events/hub/UIEvent.h"

#include "core/math/Helper.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"

void UIEvent::Show(const Payload& payload)
{
    UIView::Show(payload);
    tick.RegisterTick({this, &UIEvent::Tick});
}

void UIEvent::Hide()
{
    tick.RemoveTick();
    UIView::Hide();
}

void UIEvent::Tick()
{
    const TimeSpan left = DataManager::Save->RemoteConfig()->EventTime();
    // There is no return here: the tick that finds the time up still writes the label once more.
    if (!left.IsPositive())
        tick.RemoveTick();
    txtTime->SetText(Translate("Event end in:", Helper::Show(left)));
}

void UIEvent::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTime);
}
