/*
 * Switches the bin's content on when a drag is announced and off when the worker is deselected,
 * through two listeners.
 */
#include "restaurant/staff/RecycleBin.h"

#include "core/events/Channels.h"
#include "engine/markup/Binder.h"

void RecycleBin::OnWake()
{
    Channels::S()->evtDragHuman.AddListener({this, [this] { content->SetActive(true); }});
    Channels::S()->evtDeselectHuman.AddListener({this, [this] { content->SetActive(false); }});
}

void RecycleBin::Bind(Binder& binder)
{
    BIND(content);
}

REGISTER_COMPONENT(RecycleBin);
