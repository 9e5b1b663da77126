#include "specials/popups/UISkillScreen.h"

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
        BeginTurn();
}
