#pragma once

#include "core/loot/Payloads.h"
#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/time/Routine.h"

#include <deque>

/// What a character has won for the player, and what goes on once the screen has closed.
struct SkillPrize
{
    int special = 0;
    CurrencyData data;
    Callback callback;
};

/// A screen that a skill opens. Two skills may want it at once, so payloads take turns, and each is settled exactly
/// once, however the screen is closed. Like any popup, a turn ends when a tutorial starts, and no later turn begins
/// while that tutorial runs.
class UISkillScreen : public UIView
{
public:
    void Show(const Payload& payload) final;
    void Hide() final;

protected:
    /// A payload's turn has come, and is over.
    virtual void Present() = 0;
    virtual void Settle() = 0;

    template <class T>
    T Current() const
    {
        return queue.front().Get<T>();
    }
    /// The owner for routines and callbacks that must not outlast this payload.
    const Object* Turn() const { return turn.get(); }

private:
    void BeginTurn();
    Routine NextTurn();

    std::deque<Payload> queue;
    std::unique_ptr<Object> turn;
};
