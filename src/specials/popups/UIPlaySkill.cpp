/*
 * Shows a banner for a skill and runs the request's callback after `time` seconds. Requests may
 * overlap: the newest sets name and icon, while each keeps its own wait and callback.
 */
#include "specials/popups/UIPlaySkill.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/time/Tween.h"
#include "specials/cards/Specials.h"

REGISTER_COMPONENT(UIPlaySkill);

void UIPlaySkill::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(imgSkill);
    BIND(doMove);
    BIND(time);
    BIND(rise);
}

void UIPlaySkill::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto request = payload.Get<Request>();
    txtName->SetText(Specials::SkillName(request.special));
    imgSkill->sprite = Specials::SkillIcon(request.special);

    // An earlier tween would go on pulling the node while the new one starts from the origin.
    Tween::KillAllOn(doMove);
    doMove->SetAnchoredPosition({});
    Tween::MoveAnchored(doMove, {0, rise}, 1);
    StartRoutine(this, Announce(request.callback));
}

Routine UIPlaySkill::Announce(Callback callback)
{
    ++announcing;
    co_await Seconds(time);
    // With a `time` of 1 and a second request at 0.5, the count falls from 2 to 1 at 1.0 and the
    // banner stays; at 1.5 it reaches 0 and hides.
    if (--announcing == 0)
        Hide();
    callback();
}
