/*
 * Shows words in a bubble sized to them; `Set` starts a routine that switches the bubble off, and
 * `OnDisable` stops that routine and raises `evtHideChat`.
 */
#include "restaurant/widgets/UIChat.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "restaurant/widgets/FloorBubbles.h"

void UIChat::Set(std::string text)
{
    txtChat->SetText(std::move(text));
    // The spare pixel keeps the widest line from breaking again.
    txtChat->GetNode()->SetSize(txtChat->PreferredSize(maxWidth) + Vec2{1, 1});
    SetActive(true);
    FloorBubble::Resized(GetNode());
    // The countdown of the words before must end here, or it would hide the new ones too soon.
    handle.Stop();
    handle = StartRoutine(this, Display());
}

void UIChat::Flip(int sign)
{
    Node* words = txtChat->GetNode();
    // Takes only the sign, so that the same side given twice does not flip it back.
    words->SetScale(words->Scale().WithX(std::copysign(words->Scale().x, static_cast<float>(sign))));
}

Routine UIChat::Display()
{
    co_await Seconds(Helper::RandomValue(DataManager::Live->GameConfig.TimeShowChat));
    SetActive(false);
}

void UIChat::OnDisable()
{
    handle.Stop();
    Channels::S()->evtHideChat.Raise();
}

void UIChat::Bind(Binder& binder)
{
    BIND(txtChat);
    BIND_REQUIRED(maxWidth);
}

REGISTER_COMPONENT(UIChat);
