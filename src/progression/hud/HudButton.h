#pragma once

#include "core/base/TickData.h"
#include "core/types/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class Text;
class TimeSpan;

/// A button over the floor that decides for itself when it shows. It hides as it wakes, and goes on listening.
class HudButton : public Component
{
public:
    virtual void OnClick() = 0;
    void Bind(Binder& binder) override;

protected:
    /// Runs at waking, in a mode that the button belongs to.
    virtual void Listen() {}
    /// Stands in for `OnStart`, which a hidden node does not get.
    virtual void OnFirstFrame() {}
    virtual bool BelongsTo(GameMode) const { return true; }

    static bool IsFirstDish(int dish);
    static bool IsFirstStationOpen();

    /// Calls the action at once and then every second, until the button retires.
    void StartCountdown(Callback action);
    /// Shows the time left, and retires the button when there is none.
    void CountDown(TimeSpan left);
    void ShowTime(TimeSpan left);
    void Retire();

    Ref<Node> objNoti;
    TickData tick{TimerType::RealtimeUpdate, 1};

private:
    void OnWake() final;
    Routine AwaitFirstFrame();

    Ref<Text> txtTime;
};

/// A HUD button that a tutorial brings in with a pointing hand.
class TutoredButton : public HudButton
{
protected:
    explicit TutoredButton(int tutorial) : tutorial(tutorial) {}

    /// Whether its tutorial is over, or is pointing at it now.
    bool IsIntroduced() const;
    void AwaitTutorial();
    /// The tutorial's rules may refuse.
    void StartTutorial();
    /// Every click begins with this.
    void AdvanceTutorial();

    /// Brings the button out for its tutorial, and gives what the hand points at.
    virtual Node* Reveal();

private:
    void Introduce();
    void SortBadge(int order);

    int tutorial;
};
