#include "specials/popups/UISkillScreen.h"

#include "core/config/Constant.h"
#include "core/tutorial/Tutorial.h"

void UISkillScreen::Show(const Payload& payload)
{
    queue.push_back(payload);
    if (queue.size() == 1)
        BeginTurn();
}

void UISkillScreen::BeginTurn()
{
    UIView::Show();
    turn = std::make_unique<Object>();
    Present();
}

void UISkillScreen::Hide()
{
    if (!std::exchange(turn, nullptr))
        return;
    UIView::Hide();
    Settle();
    queue.pop_front();
    if (!queue.empty())
        StartRoutine(this, NextTurn(), Segment::RealtimeUpdate);
}

Routine UISkillScreen::NextTurn()
{
    // A tutorial that closes popups when it starts is current only after its start was announced, so look a frame
    // later; the next payload would cover its hand, and waits until it has ended.
    do
        co_await Frames(1);
    while (Tutorial::Current() != 0 && !Constant::TutorialNotHidePopup.contains(Tutorial::Current()));
    BeginTurn();
}
