#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "progression/hud/HudButton.h"

class NodeAnimator;

/// Offers a helper every so often, for a short while, as long as none is on the floor.
class UIButtonHelper : public TutoredButton
{
public:
    UIButtonHelper() : TutoredButton(Tut::HelperInvite) {}

    /// Hides the offer, and brings back the helper who is still due or else begins the wait for the next offer.
    void Open();
    void OnClick() override;
    void Bind(Binder& binder) override;

private:
    void Listen() override;
    Node* Reveal() override { return content; }
    void OnStartGame();
    Routine Offer();
    Routine Vibrate();
    void Withdraw();
    void CoolDown();
    void UnHelper();

    Ref<Node> content;
    Ref<NodeAnimator> anim;
    RoutineHandle offer;
    RoutineHandle vibrate;
};
