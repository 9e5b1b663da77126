/*
 * Runs the game frame by frame on a virtual clock and turns gestures into queued input. A gesture
 * queues an event and then runs frames until the queue is empty, so the game has taken one event
 * before the next is queued. A tap by selector finds the node, turns the wheel if need be, and
 * uses a point that the hit test has confirmed. A relaunch keeps the clock and the setup but
 * replaces the app.
 */
#include "script/Driver.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

#include <fmt/format.h>

namespace
{
/// Where to turn the wheel to bring a node into view: over its list, or over the floor.
std::optional<Vec2> WheelPoint(const Node* node)
{
    // The nearest vertical list above the node wins; lists that only scroll sideways are passed
    // over.
    for (const Node* above = node->Parent(); above; above = above->Parent())
        if (const auto* list = above->Get<ScrollView>(); list && list->vertical)
            return Screen::Centre(above);
    // On the floor, a seen node in the middle half of the screen's height gains nothing from
    // scrolling. At 0.6 of the height the distance is 0.1 and no wheel point is given; at 0.8 it
    // is 0.3 and the wheel is turned.
    if (Camera::Sees(node->Position()) && std::abs(Screen::Centre(node).y / referenceScreen.y - 0.5f) < 0.25f)
        return std::nullopt;
    return referenceScreen * Vec2{0.02f, 0.3f};
}
} // namespace

Driver::Driver(AppSetup setup, DateTime now) : setup(std::move(setup)), clock(std::make_shared<VirtualClock>(now))
{
    // The parameter has been moved from, so `this->` is needed to reach the member. The clock
    // stays in the kept setup, and a relaunched app therefore runs on the same one.
    this->setup.clock = clock;
    app = std::make_unique<App>(this->setup);
}

Driver::~Driver() = default;

void Driver::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The clock moves first, so that the frame already sees its own time.
        clock->Advance(TimeSpan::FromSeconds(frameTime));
        app->Frame(frameTime);
        if (afterFrame)
            afterFrame();
    }
}

void Driver::Wait(double seconds)
{
    // Rounded, because `frameTime` as a float is slightly more than 1/60: 0.25 s comes to just
    // under 15 frames, which a plain cast would cut to 14.
    Frames(static_cast<int>(std::lround(seconds / frameTime)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds)
{
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit counts game time, not real time.
    for (double waited = 0; !condition(); waited += frameTime)
    {
        if (waited > limitSeconds)
            throw ScriptError(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        Frames();
    }
}

void Driver::Relaunch(double hours)
{
    // The old app is gone before the clock moves and before the new one is built, so two apps
    // never live side by side. The offscreen window goes with it and is made again by the next
    // shot.
    window.reset();
    app.reset();
    clock->Advance(TimeSpan::FromHours(hours));
    ++setup.seed;
    app = std::make_unique<App>(setup);
}

void Driver::EnterGame()
{
    // An empty name counts as the splash too.
    const auto onSplash = [] { return Scene::S()->Name().empty() || Scene::S()->Name() == "Splash"; };
    WaitUntil(
        [&] {
            const std::vector<Node*> buttons = Screen::FindAll("UILoading/Button");
            // The condition itself taps, so the tap is tried again on each poll. The scene is
            // checked once more after it, because the tap has run frames that may have left the
            // splash.
            return !onSplash() || (!buttons.empty() && TryTap(buttons.front()) && !onSplash());
        },
        "the splash");
    Frames(2);
}

bool Driver::TryTap(Node* node)
{
    const std::optional<Vec2> point = Reach(node);
    if (point)
        Tap(*point);
    return point.has_value();
}

void Driver::Hold(Vec2 point, double seconds)
{
    Input::S()->QueueDown(point);
    Settle();
    Wait(seconds);
    Input::S()->QueueUp(point);
    Settle();
}

void Driver::HoldWhile(Vec2 point, const std::function<bool()>& condition)
{
    Input::S()->QueueDown(point);
    Settle();
    while (condition())
        Frames(3);
    Input::S()->QueueUp(point);
    Settle();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Drag(
        from, [to] { return to; }, seconds);
}

void Driver::Drag(Vec2 from, const std::function<Vec2()>& goal, double seconds)
{
    Input::S()->QueueDown(from);
    Settle();
    // Even a drag of zero seconds makes one move, which lands on the goal.
    const int steps = std::max(1, static_cast<int>(seconds / frameTime));
    for (int step = 1; step <= steps; ++step)
    {
        // The goal is asked for at each step, so the path bends after a target that moves.
        Input::S()->QueueMove(Lerp(from, goal(), static_cast<float>(step) / steps));
        Settle();
    }
    // The finger comes to rest before it lifts, as one that aims does.
    Wait(0.2);
    // Asked once more, as the target may have moved during the rest.
    Input::S()->QueueUp(goal());
    Settle();
}

void Driver::Back()
{
    Input::S()->QueueBack();
    Settle();
}

void Driver::Settle()
{
    while (Input::S()->HasQueued())
        Frames();
}

Vec2 Driver::PointOf(std::string_view selector)
{
    const std::vector<Node*> found = Screen::FindAll(selector);
    // The first pass takes whichever match can be touched at once. After the wait, only the first
    // match is scrolled to.
    for (const Node* node : found)
        if (const std::optional<Vec2> point = Screen::TapPoint(node))
            return *point;

    // Perhaps it is still popping in, or has to be scrolled to.
    Wait(0.3);
    const std::vector<Node*> later = Screen::FindAll(selector);
    if (later.empty())
        throw ScriptError(fmt::format("there is no {}", selector));
    // Held by a Ref because Reach runs frames, in which the node may go away; it is tested again
    // before the message is made.
    const Ref<Node> wanted = later.front();
    if (const std::optional<Vec2> point = Reach(wanted))
        return *point;
    const Node* instead = wanted ? Input::S()->TapTarget(Screen::Centre(wanted)) : nullptr;
    throw ScriptError(fmt::format("a tap on {} reaches {}", selector, instead ? instead->Path() : "nothing"));
}

std::optional<Vec2> Driver::Reach(Ref<Node> node)
{
    constexpr int mostTurns = 60;
    std::optional<float> lastGap;
    for (int turn = 0; turn < mostTurns && node && node->IsActiveInScene(); ++turn)
    {
        if (const std::optional<Vec2> point = Screen::TapPoint(node))
            return point;
        const std::optional<Vec2> wheel = WheelPoint(node);
        if (!wheel)
            break;
        // Positive when the node lies above the aim, which is the wheel point inside a list and
        // mid-screen otherwise.
        const float gap = Screen::Centre(node).y - (node->GetInParents<ScrollView>() ? *wheel : referenceScreen / 2).y;
        // Each turn must bring the node at least a pixel nearer, else the list has reached its end
        // or does not move. After a gap of 200, a gap of 199.5 stops the loop and one of 150 goes
        // on.
        if (lastGap && std::abs(gap) > std::abs(*lastGap) - 1)
            break;
        lastGap = gap;
        Input::S()->QueueWheel(*wheel, gap > 0 ? 1 : -1);
        Wait(0.25);
    }
    return std::nullopt;
}

void Driver::Arrange()
{
    // A drawn game lays itself out every frame, and what arranges itself by that layout, such as the bubbles on the
    // floor, follows within a few frames. Here nothing may have been drawn for a while.
    constexpr int framesToArrange = 8;
    for (int frame = 0; frame < framesToArrange; ++frame)
    {
        Layout::Refresh();
        Frames();
    }
    // The last frame may have moved things again, so the layout is refreshed once more for whoever
    // reads it next.
    Layout::Refresh();
}

int Driver::Shot(const std::string& path)
{
    Arrange();
    if (!window)
        window = Window::Offscreen();
    return window->SavePicture(path);
}
