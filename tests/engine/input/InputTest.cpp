/*
 * Plays finger, wheel and back-key events into a small scene and checks who hears them and in what
 * order. Callbacks on the workers and the button write short notes into one shared list. Heard()
 * hands that list over and empties it, so an expectation covers just what came since the previous
 * call. Carrying is switched off in the markup, and a test that needs it turns it on first. The
 * camera's position is checked beside the notes, because a drag that no button or carried object
 * takes moves the camera instead.
 */
#include "engine/input/Input.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Groups.h"
#include "engine/input/FloorTouch.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace
{
/// Two overlapping workers and a bin on the floor, under a screen with a button and a blocker.
class InputTest : public EngineTest
{
protected:
    // The scene is built by its member initialiser, which runs before this body, so every id can
    // already be looked up here.
    InputTest()
    {
        for (const char* id : {"near", "far"})
        {
            Selectable* worker = At(id)->Get<Selectable>();
            worker->onSelect.AddListener(Note(std::string(id) + " selected"));
            worker->onTap.AddListener(Note(std::string(id) + " tapped"));
        }
        Droppable* droppable = At("near")->Get<Droppable>();
        droppable->onDrop.AddListener({scene, [this](Node* target) { heard.push_back("dropped on " + target->id); }});
        droppable->onDropFailure.AddListener(Note("not dropped"));
        At("button")->Get<Button>()->onClick.AddListener(Note("click"));
        At("button")->Get<PointerEvents>()->onPointerDown.AddListener(Note("down"));
        At("button")->Get<PointerEvents>()->onPointerUp.AddListener(Note("up"));
        RunFrames();
    }

    Node* At(std::string_view id) const { return scene->Find(id); }
    Vec2 Over(std::string_view id) const { return Finger::Over(At(id)); }
    Callback Note(std::string what)
    {
        return {scene, [this, what] { heard.push_back(what); }};
    }
    // Leaves the list empty, so a second call straight after the first gives nothing.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void LetNearBeCarried()
    {
        At("near")->Get<Draggable>()->SetEnabled(true);
        At("near")->Get<Droppable>()->SetEnabled(true);
    }

    std::vector<std::string> heard;
    // The workers share order 6 and overlap: near spans y from -1 to 1 and far from -0.5 to 1.5.
    // The centre of either one therefore lies on both, while a point such as (0, -0.8) lies on
    // near alone. The blocker is clear but takes raycasts, and its order of 300 is the number that
    // other things have to beat.
    Node* scene = Build(R"(
        <Node>
          <Camera id="camera" component="DragCamera"/>
          <FingerDown/>
          <Image id="near" component="SortingGroup BoxCollider Selectable Draggable Droppable" order="6" color="red"
                 size="2,2" Draggable.enabled="false" Droppable.enabled="false"/>
          <Image id="far" component="SortingGroup BoxCollider Selectable" order="6" color="blue" size="2,2" pos="0,0.5"/>
          <Image id="bin" component="BoxCollider" color="grey" size="1,1" pos="3,-4"/>
          <Canvas mode="Screen">
            <Button id="button" component="PointerEvents" size="300,100" pos="0,700">
              <Image color="green" anchor="fill"/>
            </Button>
            <Image id="blocker" component="Canvas" order="300" color="clear" raycast="true" anchor="fill" active="false"/>
          </Canvas>
        </Node>)");
};

using testing::ElementsAre;
using testing::IsEmpty;

// The listener shared by all buttons runs before the button's own, hence "sound" ahead of "click".
// A press that ends elsewhere still gives the button its "up" but no click, and as it began on the
// button it does not move the camera. Switching off interactable stops the click alone; the
// pointer events go on.
TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheButton)
{
    AnyButton::S()->onClick.AddListener(Note("sound"));
    Finger::Down(Over("button"));
    EXPECT_LT(At("button")->Scale().x, 1);
    Finger::Up();
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "sound", "click"));
    EXPECT_EQ(At("button")->Scale().x, 1);

    Finger::Drag(Over("button"), Over("near"));
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    EXPECT_EQ(At("camera")->Position(), Vec2{});

    At("button")->Get<Button>()->interactable = false;
    Finger::Tap(Over("button"));
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

TEST_F(InputTest, AButtonThatGoesAwayUnderTheFingerIsReleasedWithoutAClick)
{
    // Destroying the button has to come last, because each round starts by looking it up again.
    // The other two ways are undone at the top of the next round.
    const std::function<void()> ways[] = {[&] { At("blocker")->SetActive(true); },
                                          [&] { At("button")->SetActive(false); }, [&] { At("button")->Destroy(); }};
    for (const auto& goAway : ways)
    {
        At("blocker")->SetActive(false);
        At("button")->SetActive(true);
        Finger::Down(Over("button"));
        goAway();
        RunFrames();
        Finger::Up();
        EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    }
}

// All three events are queued before any frame runs, yet they are handed out one per frame: down
// in the first, up in the second, back in the third and nothing in the fourth. Each "went down"
// flag holds for a single frame.
TEST_F(InputTest, QuickEventsEachGetAFrame)
{
    Input* input = Input::S();
    input->QueueDown({});
    input->QueueUp({});
    input->QueueBack();
    for (auto [down, back] : {std::pair{true, false}, {false, false}, {false, true}, {false, false}})
    {
        RunFrames();
        EXPECT_EQ(input->PointerWentDown(), down);
        EXPECT_EQ(input->BackWentDown(), back);
    }
}

TEST_F(InputTest, TheFrontmostEnabledFloorObjectIsTapped)
{
    // The centre of far is also covered by near, which takes the tap until its Selectable is
    // disabled; then the same spot reaches far.
    Finger::Tap(Over("far"));
    EXPECT_THAT(Heard(), ElementsAre("near selected", "near tapped"));

    At("near")->Get<Selectable>()->SetEnabled(false);
    Finger::Tap(Over("far"));
    EXPECT_THAT(Heard(), ElementsAre("far selected", "far tapped"));
}

TEST_F(InputTest, UnderABlockerOnlyLiftedThingsAnswer)
{
    const auto target = [&](std::string_view id) { return Input::S()->TapTarget(Over(id))->id; };
    At("blocker")->SetActive(true);
    // Order 301 lifts far above the blocker's 300, but TapTarget still names the blocker, so the
    // floor object has to be reached by another path.
    At("far")->Get<SortingGroup>()->sortingOrder = 301;
    EXPECT_EQ(target("button"), "blocker");
    EXPECT_EQ(target("far"), "blocker");

    FingerDown::S()->ignoreStartedOverUi = false;
    // This point is on near alone, which stayed at order 6 under the blocker, so nothing is heard.
    // The next tap, at the centre of near, also lies on far, and the lifted far answers.
    Finger::Tap(Camera::WorldToScreen({0, -0.8f}));
    Finger::Tap(Over("near"));
    EXPECT_THAT(Heard(), ElementsAre("far selected", "far tapped"));

    Canvas* lift = At("button")->Add<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 302;
    EXPECT_EQ(target("button"), "button");
}

TEST_F(InputTest, ACarriedObjectFollowsTheFingerAndReportsItsDrop)
{
    LetNearBeCarried();
    // With game time at a standstill, carrying must still work.
    GameTime::SetScale(0);
    Finger::Drag(Over("near"), Over("bin"));
    // The bin has no DropReceiver yet, so the drop fails, but near stays where it was let go.
    // There is no "tapped", as the finger went well past the slop.
    EXPECT_THAT(Heard(), ElementsAre("near selected", "not dropped"));
    EXPECT_LT(Distance(At("near")->Position(), At("bin")->Position()), 0.01f);
    EXPECT_EQ(At("camera")->Position(), Vec2{});

    // It is in the hand from the first slip, though a release short of the slop is still a tap.
    At("near")->SetPosition({});
    const Vec2 slip{Input::tapSlop / 2, 0};
    Finger::Down(Over("near"));
    Finger::MoveTo(Over("near") + slip);
    // The slip is in screen units, so it is turned into a floor distance as the difference of two
    // converted points, which cancels the camera's own position.
    EXPECT_NEAR(At("near")->Position().x, (Camera::ScreenToWorld(slip) - Camera::ScreenToWorld({})).x, 0.001f);
    Finger::Up();
    EXPECT_THAT(Heard(), ElementsAre("near selected", "not dropped", "near tapped"));

    At("near")->SetPosition({});
    // Near gets a receiver as well, to show that an object let go on the spot does not count as
    // dropped on itself.
    At("near")->Add<DropReceiver>();
    At("bin")->Add<DropReceiver>();
    Finger::Tap(Over("near"));
    EXPECT_THAT(Heard(), ElementsAre("near selected", "not dropped", "near tapped"));
    Finger::Drag(Over("near"), Over("bin"));
    EXPECT_THAT(Heard(), ElementsAre("near selected", "dropped on bin"));
}

TEST_F(InputTest, TheCameraMovesAgainstTheFingerAndWithTheWheel)
{
    Finger::Drag(Over("near"), Over("near") + Vec2{0, 400});
    EXPECT_THAT(Heard(), ElementsAre("near selected"));
    // 400 screen units upwards take the camera about 4 floor units down, and the press selects
    // near without tapping it.
    EXPECT_NEAR(At("camera")->Position().y, -4, 0.3f);

    Finger::Wheel(Over("near"), 2);
    // The wheel's effect is spread over time, so it is measured after two seconds: from about -4
    // up to about -1.1.
    RunFor(2);
    EXPECT_NEAR(At("camera")->Position().y, -1.1f, 0.3f);

    const Vec2 before = At("camera")->Position();
    At("blocker")->SetActive(true);
    Finger::Drag(Over("near"), Over("near") + Vec2{0, 400});
    Finger::Wheel(Over("near"), 2);
    EXPECT_EQ(At("camera")->Position(), before);
    EXPECT_THAT(Heard(), IsEmpty());
}
} // namespace
