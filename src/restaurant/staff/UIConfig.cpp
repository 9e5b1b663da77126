/*
 * Fills a small counter with the taken and total slots of one kind of worker. A drag keeps it up
 * until the worker is deselected, while a purchase shows it for one second. Both paths set the
 * kind before Show reads it, and share one routine handle.
 */
#include "restaurant/staff/UIConfig.h"

#include "core/events/Channels.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Human.h"

void UIConfig::OnWake()
{
    Channels::S()->evtDragHuman.AddListener({this, &UIConfig::OnDragHuman});
    Channels::S()->evtDeselectHuman.AddListener({this, &UIConfig::OnDeselectHuman});
    Channels::S()->evtBuyHumanSuccess.AddListener({this, &UIConfig::OnBought});
}

void UIConfig::Show()
{
    const HumansSave* roster = DataManager::Save->Human();
    const bool full = roster->CheckFull(type);
    imgIcon->sprite = full ? spFull : spNormal;
    txtCount->SetText(fmt::format("{}/{}", roster->CountHuman(type), roster->Slot.Get(type)));
    txtCount->color = full ? clFull : clNormal;
    content->SetActive(true);
}

void UIConfig::OnDragHuman(Human* dragged)
{
    // A purchase may have left its one-second routine running, and its Hide would take the counter
    // away in the middle of the drag.
    handle.Stop();
    type = dragged->Data()->Type;
    Show();
    canvas->overrideSorting = true;
    canvas->sortingOrder = dragOrder;
}

void UIConfig::OnDeselectHuman()
{
    canvas->overrideSorting = false;
    Hide();
}

void UIConfig::OnBought(HumanType bought)
{
    type = bought;
    // A second purchase within the second starts the time over, so the earlier routine cannot hide
    // the new count too soon.
    handle.Stop();
    handle = StartRoutine(this, ShowBriefly());
}

Routine UIConfig::ShowBriefly()
{
    Show();
    co_await Seconds(1);
    Hide();
}

void UIConfig::Bind(Binder& binder)
{
    BIND(content);
    BIND(canvas);
    BIND(dragOrder);
    BIND(imgIcon);
    BIND(txtCount);
    BIND_REQUIRED(spNormal);
    BIND_REQUIRED(spFull);
    BIND_REQUIRED(clNormal);
    BIND_REQUIRED(clFull);
}

REGISTER_COMPONENT(UIConfig);
