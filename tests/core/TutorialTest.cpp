/*
 * Checks when a tutorial may start, how its steps advance, and what its hand, words and lock do on
 * screen. The progress lives in the save: finished tutorials, the current one and its step. Tests
 * set it directly through Stand, or start a tutorial with Init and move it on with Next, which
 * acts only when the step it is given is the current one. Callbacks leave letters in a diary, so
 * both the order and the number of calls can be read from it. The hand tests point at nodes built
 * for the purpose and look at what is visible or can be tapped.
 */
#include "core/tutorial/Tutorial.h"

#include "core/BareLevelTest.h"
#include "core/settings/UISetting.h"
#include "core/tutorial/UITutorial.h"
#include "core/widgets/UIConfirm.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "engine/input/FloorTouch.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "progression/host/MainGameScene.h"
#include "support/Finger.h"

namespace
{
class TutorialTest : public BareLevelTest
{
protected:
    static TutorialSave& Record() { return *DataManager::Save->Tutorial(); }
    static bool IsLocked() { return MainGameScene::S()->LockTutorial; }

    // Writes straight into the save, so no tutorial is started, no event is posted and no
    // registered action runs. A current tutorial is put at its first step; 0 stands for none and
    // goes with step 0.
    static void Stand(int zone, int level, std::vector<int> finished, int current = 0)
    {
        DataManager::Save->User()->Zone = zone;
        DataManager::Save->User()->Level = level;
        Record().Complete = std::move(finished);
        Record().CurTut = current;
        Record().CurStep = current == 0 ? 0 : 1;
    }

    Callback Note(char letter)
    {
        return {&owner, [this, letter] { diary += letter; }};
    }

    Object owner;
    std::string diary;
};
} // namespace

TEST_F(TutorialTest, StartsOnlyWhereAndWhenItsRuleAllows)
{
    // A rule may combine the place, the tutorials finished before and the one now running. Number
    // 2 needs 1 finished; 9 starts in 0_2 but not in 0_3; 11 starts in 0_1 after 8 or in 0_5 after
    // 10. The rows with 101 repeat an allowed or similar start while another tutorial is running,
    // which blocks it.
    const struct
    {
        int tut, zone, level;
        std::vector<int> finished;
        bool allowed;
        int current = 0;
    } cases[] = {
        {1, 0, 0, {}, true},
        {1, 0, 0, {1}, false},
        {1, 0, 1, {}, false},
        {1, 1, 0, {}, false},
        {2, 0, 0, {}, false},
        {2, 0, 0, {1}, true},
        {5, 0, 0, {3}, true},
        {6, 0, 0, {1, 2, 3, 4, 5}, false},
        {611, 0, 1, {61}, true},
        {8, 0, 1, {7}, true},
        {9, 0, 2, {8}, true},
        {9, 0, 3, {8}, false},
        {11, 0, 1, {8}, true},
        {11, 0, 2, {8}, false},
        {11, 0, 5, {10}, true},
        {11, 0, 2, {10}, false, 101},
        {12, 0, 2, {11}, false},
        {12, 0, 2, {10, 11}, true},
        {12, 0, 2, {10, 11}, false, 101},
        {13, 0, 2, {12}, false},
        {13, 0, 6, {12}, true},
        {14, 2, 4, {132}, true},
        {14, 0, 3, {}, false},
        {15, 0, 0, {}, false},
        {15, 0, 1, {}, true},
        {161, 0, 4, {16}, true},
        {17, 3, 3, {}, true},
        {18, 0, 3, {}, false},
        {18, 1, 0, {}, true},
        {18, 1, 1, {}, false},
        {1001, 0, 3, {}, false},
    };
    // The staff lesson also needs a free slot, which has a test of its own; with one here, the
    // table depends on place and history.
    DataManager::Save->Human()->SetSlot(HumanType::Staff, 1);
    for (const auto& at : cases)
    {
        Stand(at.zone, at.level, at.finished, at.current);
        EXPECT_EQ(Tutorial::ConditionInit(at.tut), at.allowed) << at.tut << " at " << at.zone << "_" << at.level;
    }

    Stand(0, 3, {});
    for (const int dish : {0, 1, 2})
    {
        // Checked before each dish is opened, so none, one and two open dishes are all too few and
        // the third makes the difference.
        EXPECT_FALSE(Tutorial::ConditionInit(Tut::Rate));
        DataManager::Save->Machine()->Get(dish)->Open();
    }
    EXPECT_TRUE(Tutorial::ConditionInit(Tut::Rate));
}

TEST_F(TutorialTest, TheStaffLessonWaitsForRoomInTheTeam)
{
    HumansSave& roster = *DataManager::Save->Human();
    Stand(0, 1, {61});
    EXPECT_FALSE(Tutorial::ConditionInit(Tut::StaffButton)) << "no slot at all";
    roster.SetSlot(HumanType::Staff, 1);
    EXPECT_TRUE(Tutorial::ConditionInit(Tut::StaffButton));
    // An unopened box counts against the slots: one slot less one box leaves no room.
    roster.IncreaGiftBox(HumanType::Staff);
    EXPECT_FALSE(Tutorial::ConditionInit(Tut::StaffButton)) << "an unopened box takes the slot";
    roster.SetSlot(HumanType::Chef, 3);
    EXPECT_FALSE(Tutorial::ConditionInit(Tut::StaffButton)) << "the level hires no chefs";
}

TEST_F(TutorialTest, FinishesAtItsLastStepAndTidiesUp)
{
    // For each step, whether a lock that was up before it is still up after it.
    const std::pair<int, std::vector<bool>> cases[] = {
        {1, {true, true, false}},     {4, {true, false}}, {13, {false, true, false}},
        {161, {false, false, false}}, {31, {false}},      {15, {true}}};
    // The length of each list is the number of steps. Tutorial 13 drops the lock at step 1, keeps
    // it at 2 and drops it at 3, while 15 ends after one step with the lock still up.
    for (const auto& [tut, locks] : cases)
    {
        Stand(0, 0, {}, tut);
        int step = 0;
        for (const bool locked : locks)
        {
            EXPECT_FALSE(Tutorial::IsComplete(tut));
            // Put up again before each step, because the step before may have taken it down.
            Tutorial::ShowLock(LockType::Black);
            Tutorial::Next(tut, ++step);
            EXPECT_EQ(IsLocked(), locked) << tut << " step " << step;
        }
        EXPECT_THAT(Record().Complete, testing::ElementsAre(tut));
        EXPECT_EQ(Record().CurStep, 0);
    }
}

TEST_F(TutorialTest, TheStaffButtonLeavesALockOnlyForATutorialThatWillLiftIt)
{
    // With the second gift box already finished, nothing would come to lift a lock, so none is
    // left. In the second half it is still to come, and the same step puts the lock up.
    Stand(0, 1, {Tut::SecondGiftBox}, Tut::StaffButton);
    Tutorial::Next(Tut::StaffButton, 1);
    EXPECT_FALSE(IsLocked());
    Stand(0, 1, {}, Tut::StaffButton);
    Tutorial::Next(Tut::StaffButton, 1);
    EXPECT_TRUE(IsLocked());
}

TEST_F(TutorialTest, RunsEachActionOnceAtItsOwnStep)
{
    const Callback start = Note('i');
    Tutorial::RegisterInit(1, start);
    Tutorial::RegisterInit(1, start);
    Tutorial::RegisterNext(1, 2, Note('n'));
    Tutorial::RegisterNext(1, 3, Note('l'));
    Tutorial::RegisterComplete(1, Note('c'));
    EXPECT_TRUE(Tutorial::Init(1));
    // The 2 comes too early and is ignored. The first 1 moves on to step 2 and the other 1 is
    // stale. The next 2 writes n, its repeat does nothing, and 3 finishes the tutorial, where the
    // completion's c is written before the last step's own l. The init action, registered twice,
    // wrote a single i.
    for (const int step : {2, 1, 1, 2, 2, 3})
        Tutorial::Next(1, step);
    EXPECT_EQ(diary, "incl");
    // The finished tutorial must come back from the save after a new launch.
    game.Relaunch();
    game.Frames(2);
    EXPECT_TRUE(Tutorial::IsComplete(1));
}

TEST_F(TutorialTest, ALongListTakesEachStepThatIsCurrentByThen)
{
    // Made once and registered anew for each list. The first list runs none of them, yet in the
    // second each still writes its number once.
    const Callback notes[] = {Note('1'), Note('2'), Note('3')};
    const auto perform = [&](auto... steps) {
        Stand(0, 0, {}, Tut::UnlockStation);
        for (int step = 1; step <= 3; ++step)
            Tutorial::RegisterNext(Tut::UnlockStation, step, notes[step - 1]);
        Tutorial::Next(Tut::UnlockStation, steps...);
        return fmt::format("{} at {}", std::exchange(diary, {}), Record().CurStep);
    };
    EXPECT_EQ(perform(2, 3), " at 1");
    EXPECT_EQ(perform(1, 2), "12 at 3");
    // Each step is tested when its turn comes: 2 is not current yet, the first 1 runs and leads to
    // step 2, and the second 1 is then too late.
    EXPECT_EQ(perform(2, 1, 1), "1 at 2");
    EXPECT_EQ(perform(1, 2, 3), "123 at 0");
    EXPECT_TRUE(Tutorial::IsComplete(Tut::UnlockStation));
}

TEST_F(TutorialTest, StartsOnceEvenWhenAListenerAsksAgain)
{
    RegisterListener(EventID::StartTutorial, {&owner, [&](int tut) {
                                                  // The event goes out before the tutorial is entered
                                                  // as current, so 0 is read here. A second Init from
                                                  // within the listener must nevertheless be refused,
                                                  // or it would start twice.
                                                  diary += std::to_string(Tutorial::Current());
                                                  EXPECT_FALSE(Tutorial::Init(tut));
                                              }});
    EXPECT_TRUE(Tutorial::Init(1));
    EXPECT_EQ(diary, "0");
    // Taking the tutorial off without finishing it lets it start again.
    Tutorial::RemoveActive(1);
    EXPECT_TRUE(Tutorial::Init(1));
}

TEST_F(TutorialTest, OneThatTakesOverKeepsItsFirstStep)
{
    Tutorial::Init(1);
    // The action of step 1 starts another tutorial while Next is still at work. The advance that
    // belongs to the first must not move the newcomer from step 1 to 2, and the late call for step
    // 3 of the first must not touch it either.
    Tutorial::RegisterNext(1, 1, [] { Tutorial::Init(Tut::LeaderBoard); });
    Tutorial::Next(1, 1);
    Tutorial::Handler(1, 3);
    EXPECT_TRUE(Tutorial::Check(Tut::LeaderBoard, 1));
    EXPECT_FALSE(Tutorial::IsComplete(1));
}

TEST_F(TutorialTest, ClosesPopupsUnlessItRunsInsideOne)
{
    Stand(0, 1, {});
    const UIView* box = MainGameScene::S()->Show<UIConfirm>();
    // This one leaves the open popup alone; the one after it closes it at once, as no finger is
    // down.
    Tutorial::Init(Tut::Rookie);
    EXPECT_TRUE(box->IsShown());
    Tutorial::Init(Tut::LeaderBoard);
    EXPECT_FALSE(box->IsShown());
}

TEST_F(TutorialTest, OnlyWhatIsPointedAtCanBeTouched)
{
    Node* button = OnScreen(R"(<GreenButton pos="0,-600"/>)");
    Node* crate = OnFloor(R"(<Image component="Selectable BoxCollider" color="red" size="2,2"/>)");
    button->Get<Button>()->onClick.AddListener(Note('b'));
    crate->Get<Selectable>()->onTap.AddListener(Note('c'));
    // Taps both nodes and returns the letters of those that reacted, emptying the diary for the
    // next check.
    const auto touchAll = [&] {
        game.Tap(Screen::Centre(button));
        game.Tap(Screen::Centre(crate));
        return std::exchange(diary, {});
    };

    Tutorial::PointOnScreen(button);
    EXPECT_EQ(touchAll(), "b");
    // Pointing anew without HideHand moves the one hand and its lock over: the button no longer
    // reacts, and there is still a single skeleton.
    Tutorial::PointOnFloor(crate);
    EXPECT_EQ(touchAll(), "c");
    EXPECT_EQ(Screen::FindAll("skeleton").size(), 1u);
    game.Back();
    EXPECT_FALSE(MainGameScene::S()->Find<UIConfirm>());
    Tutorial::HideHand();
    EXPECT_EQ(touchAll(), "bc");
    // Lifting a node above the lock gives it a canvas or a sorting group if it has none. Both must
    // be gone afterwards, or the node would keep drawing in front.
    EXPECT_FALSE(button->Get<Canvas>() || crate->Get<SortingGroup>());
}

TEST_F(TutorialTest, PutsBackWhatWasLiftedTwiceOrIsGone)
{
    Node* panel = OnScreen(R"(<Canvas order="50"/>)");
    Node* doomed = OnFloor("<Node/>");
    // The panel is named three times, once as the target and twice in the list. If a repeat noted
    // the raised 302 as the order to return to, HideHand would leave it there and not at 50.
    Tutorial::PointOnScreen(panel, LockType::Transparent, {}, {panel, doomed, panel});
    EXPECT_EQ(panel->Get<Canvas>()->sortingOrder, 302);
    doomed->Destroy();
    game.Frames();
    // One of the lifted nodes no longer exists, and the panel must still be put back.
    Tutorial::HideHand();
    EXPECT_EQ(panel->Get<Canvas>()->sortingOrder, 50);
}

TEST_F(TutorialTest, AHandGlidesByTheFixedStepAndStartsOver)
{
    Node* start = OnFloor("<Node/>");
    Node* end = OnFloor(R"(<Node pos="1,0.3"/>)");
    Tutorial::UI()->ShowHand(false, HandType::Move, LockType::Black, false, start, start, end);
    // Nine frames bring the hand to 0.4 on the way from x 0 to x 1; 15 more take it past the end
    // of its way and back to exactly where it began.
    game.Frames(9);
    EXPECT_NEAR(Tutorial::UI()->Hand()->Position().x, 0.4f, 1e-4f);
    game.Frames(15);
    EXPECT_EQ(Tutorial::UI()->Hand()->Position(), start->Position());
}

TEST_F(TutorialTest, AHandPressesBesideWhatItPointsAtAndStaysOnScreen)
{
    const auto screenRect = [](const Node* node, Rect local) {
        return Camera::WorldToScreen() * node->WorldTransform() * local;
    };
    // Centre, and against each edge where the hand would be cut off.
    for (const char* place : {"0,0", "420,-860", "-420,-860", "420,860", "-420,860"})
    {
        Node* button = OnScreen(fmt::format(R"(<GreenButton pos="{}" size="340,120" text="Open"/>)", place));
        Tutorial::PointOnScreen(button);
        // Layout has to be brought up to date first, as the rectangles below are read without a
        // frame in between.
        Layout::Refresh();
        const Skeleton* hand = Tutorial::UI()->Hand()->GetNode()->GetInChildren<Skeleton>();
        const Rect drawn = screenRect(hand->GetNode(), hand->Bounds(hand->PixelSize()));
        const Text* label = button->GetInChildren<Text>();
        // Takes the size of the laid out text around the label's centre, not the label's whole
        // box, which may be wider than the words.
        const Rect word =
            Rect::Around(screenRect(label->GetNode(), label->GetNode()->LocalRect()).Centre(), label->Layout().size);
        // The hand's own position must lie on the button even where its picture is turned or moved
        // to keep clear of the label and the edges.
        EXPECT_TRUE(
            screenRect(button, button->LocalRect()).Contains(Camera::WorldToScreen(hand->GetNode()->Position())))
            << place;
        EXPECT_FALSE(drawn.Overlaps(word)) << place << ": the hand covers the label";
        const Rect screen{{}, referenceScreen};
        EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max))
            << place << ": the hand leaves the screen";
        Tutorial::HideHand();
        button->Destroy();
    }
}

TEST_F(TutorialTest, TheDimStaysUpFromOneStepToTheNext)
{
    Node* first = OnScreen(R"(<GreenButton pos="0,-600"/>)");
    Node* second = OnScreen(R"(<GreenButton pos="0,600"/>)");
    Tutorial::PointOnScreen(first);
    // Gives the dim time to fade in fully; from an alpha of 1, a restarted fade would show as a
    // lower value.
    game.Wait(1);
    Node* dim = Screen::FindVisible("lockBlack");
    ASSERT_TRUE(dim);
    ASSERT_EQ(dim->Get<Opacity>()->alpha, 1);

    // The next step puts its hand up as the last takes its own away, within one frame.
    Tutorial::HideHand();
    Tutorial::PointOnScreen(second);
    game.Frames();
    EXPECT_EQ(dim->Get<Opacity>()->alpha, 1) << "it faded in again";
    // A step that does not dim takes it away.
    Tutorial::HideHand();
    game.Frames();
    EXPECT_FALSE(dim->IsActiveInScene());
}

TEST_F(TutorialTest, AHandAndItsWordsWaitForTheScreenInFrontOfWhatTheyPointAt)
{
    Node* crate = OnFloor(R"(<Image component="Selectable BoxCollider" color="red" size="2,2"/>)");
    // Counts the hands that can be found on screen but reads the lock from its flag, so the two
    // can differ while a hand is hidden.
    const auto seen = [] {
        return fmt::format("hands {}, words {}, lock {}", Screen::FindAll("skeleton").size(),
                           Screen::FindVisible("txtSuggest") != nullptr, IsLocked());
    };

    // A step that comes while a popup is open: its hand, words and lock wait, and the popup stays in reach.
    UIConfirm::Tell("Save/Kept", "Kept", Note('k'));
    Tutorial::PointOnFloor(crate);
    Tutorial::ShowText("Tutorial/Drag to merge");
    game.Frames();
    EXPECT_EQ(seen(), "hands 0, words false, lock false");
    game.Tap(Screen::Centre(Screen::FindVisible("buttonYes")));
    game.Frames();
    EXPECT_EQ(diary, "k");
    EXPECT_EQ(seen(), "hands 1, words true, lock true");

    // A screen that opens over a hand that is up hides the hand and its words until it closes.
    MainGameScene::S()->Show<UIConfirm>();
    game.Frames();
    // The lock was already up when the screen opened and stays up; only the hand and the words are
    // hidden.
    EXPECT_EQ(seen(), "hands 0, words false, lock true");
    MainGameScene::S()->Hide<UIConfirm>();
    game.Frames();
    EXPECT_EQ(seen(), "hands 1, words true, lock true");

    // A hand on the popup itself is seen at once.
    UIConfirm::Tell("Save/Kept", "Kept", Note('k'));
    Tutorial::PointOnScreen(Screen::FindVisible("buttonYes"));
    EXPECT_EQ(seen(), "hands 1, words true, lock true");
    // The step's target goes while it waits: nothing comes up.
    Node* doomed = OnFloor("<Node/>");
    Tutorial::PointOnFloor(doomed);
    doomed->Destroy();
    game.Frames();
    MainGameScene::S()->Hide<UIConfirm>();
    game.Frames(2);
    // The words were shown earlier and nobody has hidden them, so they return. The lock would have
    // come with the hand, whose target is gone, and stays down.
    EXPECT_EQ(seen(), "hands 0, words true, lock false");
}

TEST_F(TutorialTest, OneHandIsSeenAtATimeAndALessonsGoesFirst)
{
    Node* places[] = {OnScreen(R"(<GreenButton pos="-300,0"/>)"), OnScreen(R"(<GreenButton pos="300,0"/>)"),
                      OnScreen(R"(<GreenButton pos="0,600"/>)")};
    std::vector<Vorn::Tutorial::Hand*> hints;
    for (Node* place : {places[0], places[1]})
    {
        auto* hint =
            NodeTemplate::Parse(R"(<Include src="Tutorial/UIHand"/>)").Instantiate(place)->Get<Vorn::Tutorial::Hand>();
        hint->Aim(place, false);
        hints.push_back(hint);
    }
    const auto seen = [&] {
        // A hint sits directly under its button, so the skeleton's grandparent tells whose hand it
        // is; another grandparent means the lesson's. Each visible hand adds a letter, so two at
        // once would give a longer text.
        std::string which;
        for (const Node* skeleton : Screen::FindAll("skeleton"))
            which += skeleton->Parent()->Parent() == places[0]   ? 'a'
                     : skeleton->Parent()->Parent() == places[1] ? 'b'
                                                                 : 'L';
        return which;
    };
    game.Frames();
    EXPECT_EQ(seen(), "a") << "the hint seen first keeps its place";
    // The hints are not removed, just held back, and the first is seen again when the lesson's
    // hand goes.
    Tutorial::PointOnScreen(places[2]);
    game.Frames();
    EXPECT_EQ(seen(), "L") << "the lesson's hand goes first";
    Tutorial::HideHand();
    game.Frames();
    EXPECT_EQ(seen(), "a");
    // With the first hint gone, the second gets its turn without being aimed again.
    hints[0]->GetNode()->Destroy();
    game.Frames(2);
    EXPECT_EQ(seen(), "b");
}

TEST_F(TutorialTest, ATapBegunOnAPopupGoesThroughBeforeALessonClosesThePopups)
{
    Stand(0, 1, {});
    const UIView* behind = MainGameScene::S()->Show<UISetting>();
    UIConfirm::Tell("Save/Kept", "Kept", Note('k'));
    // The finger stays down on the button while the lesson starts, and the lesson is accepted at
    // once. Closing the popups now would take the button away from under the finger and lose the
    // tap, so they stay until it is lifted.
    Finger::Down(Finger::Over(Screen::FindVisible("buttonYes")));
    ASSERT_TRUE(Tutorial::Init(Tut::LeaderBoard));
    game.Frames();
    EXPECT_TRUE(behind->IsShown());
    Finger::Up();
    game.Frames();
    EXPECT_EQ(diary, "k");
    EXPECT_FALSE(behind->IsShown()) << "the popups close once the finger is up";
}
