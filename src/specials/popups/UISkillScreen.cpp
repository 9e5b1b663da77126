#include "specials/popups/UISkillScreen.h"

#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"

namespace
{
/// How many skill screens are settling a payload just now.
int settling = 0;

bool ClosesPopups(int tut)
{
    return tut != 0 && !Constant::TutorialNotHidePopup.contains(tut);
}
} // namespace

void UISkillScreen::Show(const Payload& payload)
{
    queue.push_back(payload);
    if (queue.size() > 1)
        return;
    // One that opens as another settles, as a game opens its prize, may be opening because a tutorial closed the other.
    if (settling > 0)
    {
        // A screen made just now starts out shown.
        content->SetActive(false);
        StartRoutine(this, NextTurn(), Segment::RealtimeUpdate);
    }
    else
        BeginTurn();
}

void UISkillScreen::BeginTurn()
{
    UIView::Show();
    turn = std::make_unique<Object>();
    // The host closes only the popups that it opened itself when a tutorial starts, and a later turn is not one of
    // them.
    if (dynamic_cast<IPopup*>(this))
        RegisterListener(EventID::StartTutorial, {turn.get(), [this](int tut) {
                                                      if (ClosesPopups(tut))
                                                          Hide();
                                                  }});
    Present();
}

void UISkillScreen::Hide()
{
    if (!std::exchange(turn, nullptr))
        return;
    UIView::Hide();
    ++settling;
    Settle();
    --settling;
    queue.pop_front();
    if (!queue.empty())
        StartRoutine(this, NextTurn(), Segment::RealtimeUpdate);
}

Routine UISkillScreen::NextTurn()
{
    // A tutorial that closes popups is current only once its start has been announced, so look a frame later; until it
    // has ended, the payload waits rather than cover its hand.
    do
        co_await Frames(1);
    while (ClosesPopups(Tutorial::Current()));
    BeginTurn();
}
