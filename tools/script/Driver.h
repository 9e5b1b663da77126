#pragma once

#include "app/App.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "platform/Clock.h"
#include "platform/Json.h"

#include <functional>

class Node;
class Window;

/// Plays the real game without a window, on a virtual clock, by touch. What cannot be done throws a `ScriptError`.
/// Selectors and points are those of Screen.h.
class Driver
{
public:
    static constexpr float frameTime = 1.0f / 60;
    /// Runs after every frame of every game; the bench times screens with it.
    static inline std::function<void()> afterFrame;

    /// Launches. The first frame has not run, so settings can still be changed.
    Driver(AppSetup setup, DateTime now);
    ~Driver();

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 30);
    /// Lets time pass on the clocks alone, as if the machine had slept.
    void SkipTime(TimeSpan span) { clock->Advance(span); }

    /// Quits, stays away for a while, and launches again. The first frame has not run.
    void Relaunch(double hours = 0);
    /// Waits on the splash and taps it, which opens the saved level.
    void EnterGame();
    /// Loads a level or side map afresh, as a player would find it who has finished every tutorial.
    /// `file` names another scene to play by that level's tables.
    void StartAt(std::string_view scene, std::string_view file = {});
    /// Makes a live event ("Lotto") the one that runs, for a week. It shows from the next scene on.
    void StartEvent(std::string_view type);

    void Tap(Vec2 point) { Hold(point, 0); }
    /// Scrolls to the node if need be. Fails when it is missing, covered or no control.
    void Tap(std::string_view selector) { Tap(PointOf(selector)); }
    /// The same, but only says whether it could.
    bool TryTap(Node* node);
    void Hold(Vec2 point, double seconds);
    void HoldWhile(Vec2 point, const std::function<bool()>& condition);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
    /// After something that moves.
    void Drag(Vec2 from, const std::function<Vec2()>& goal, double seconds = 0.5);
    void Back();

    /// Where to touch the first match that can be touched, after any scrolling that it takes.
    Vec2 PointOf(std::string_view selector);
    std::optional<Vec2> Reach(Ref<Node> node);

    /// Lays the screen out and runs the few frames in which what follows that layout, such as the bubbles on the floor,
    /// arranges itself, as in a drawn game.
    void Arrange();
    /// Gives the number of draw calls.
    int Shot(const std::string& path);
    /// "scene", and every record under its key.
    Json State() const;
    /// Of the state: two runs that agree on it played the same game.
    std::uint64_t Checksum() const;
    /// Replaces a value of a record ("User.Level") in the running game, as if the save had held it.
    void SetState(std::string_view path, const Json& value);

    VirtualClock& GetClock() { return *clock; }
    bool HasQuit() const { return app->IsQuitRequested(); }

private:
    void Settle();
    void AwaitData();
    static void FinishTutorials();

    AppSetup setup;
    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<App> app;
    std::unique_ptr<Window> window;
};
