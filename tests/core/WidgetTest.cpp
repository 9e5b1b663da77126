/*
 * Runs the shared widgets inside a live bare level. The tests build small trees from markup, press
 * them through the simulated input, let time pass, then read the screen, the errors or the pool.
 * Callbacks and conditions handed to the widgets write to the fixture's counter or to locals, so
 * the numbers show both that an answer arrived and that no second one did. Time is part of many
 * checks: a wait is usually chosen just before or just after a limit, and some tests change the
 * time scale to tell real time from game time. Steps inside a test build on each other and cannot
 * be reordered freely.
 */
#include "core/audio/AudioManager.h"
#include "core/BareLevelTest.h"
#include "core/base/Utils.h"
#include "core/behaviours/AutoDestroyObject.h"
#include "core/camera/ConfigCamera.h"
#include "core/input/ButtonLongPressListener.h"
#include "core/loot/LootData.h"
#include "core/resources/Pooling.h"
#include "core/resources/PoolManager.h"
#include "core/settings/UIPause.h"
#include "core/settings/UISetting.h"
#include "core/widgets/Dummy.h"
#include "core/widgets/SmallWidgets.h"
#include "core/widgets/UIConfirm.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UINoti.h"
#include "core/widgets/UIToast.h"
#include "database/ZoneTable.h"
#include "engine/audio/AudioChannel.h"
#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "engine/markup/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/text/Localization.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Layout.h"
#include "events/lotto/UIDaily.h"
#include "progression/host/MainGameScene.h"

namespace
{
class WidgetTest : public BareLevelTest
{
protected:
    // Every callback made here raises the same counter, so a test that hands out several sees
    // their sum and has to work out which one fired from when the number changes.
    Callback Count()
    {
        return {&owner, [this] { ++calls; }};
    }

    Object owner;
    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int calls = 0;
};

// A view type with no template behind it. It serves the missing-template test, and two instances
// of it stand in as distinct callers where only the identity of the view matters.
struct Unmade : UIView
{
};
} // namespace

// A badge whose answer the test sets by hand. Changing news alone does nothing to a link:
// UpdateNoti has to be called afterwards.
struct TestNoti : UINoti
{
    bool HasNoti() override { return news; }
    bool news = false;
};
// Registration is what lets the markup below name this type in a component attribute.
REGISTER_COMPONENT(TestNoti);

TEST_F(WidgetTest, TheBackKeyAsksBeforeQuittingAndAnswersNo)
{
    // The same key both asks and declines: the first press opens the question, the second closes
    // it without quitting, and the third has to ask again so that Yes can be tapped.
    game.Back();
    EXPECT_TRUE(Screen::FindVisible("UIConfirm/buttonYes"));
    game.Back();
    EXPECT_FALSE(Screen::FindVisible("UIConfirm/buttonYes") || game.HasQuit());
    game.Back();
    game.Tap("buttonYes");
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(WidgetTest, AnAnswerMayAskTheNextQuestion)
{
    // The second question is opened from inside the first one's answer, so it has to survive the
    // closing of the first. The second tap reaches Count and brings calls to 1.
    UIConfirm::Ask("Yes", "No", {&owner, [&] { UIConfirm::Ask("Yes", "No", Count()); }});
    game.Tap("buttonYes");
    game.Tap("buttonYes");
    // Shown here without any question of its own, the dialog must not run the previous answer
    // again, so calls stays at 1 after this Yes.
    MainGameScene::S()->Show<UIConfirm>();
    game.Tap("buttonYes");
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, AScreenWithoutATemplateIsReported)
{
    // Show returns nothing for a view it cannot build, yet the class is still listed among those
    // opened. ElementsAre also demands that exactly one error was reported, not one per attempt or
    // per caller.
    EXPECT_FALSE(MainGameScene::S()->Show<Unmade>());
    EXPECT_THAT(ScreenHost::OpenedClasses(), testing::Contains(testing::EndsWith("Unmade")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Resource Null: Views/")));
}

TEST_F(WidgetTest, OnlyTheScreenThatHidTheTopBarShowsIt)
{
    Unmade first, second;
    MainGameScene* host = MainGameScene::S();
    host->ShowFixed(&first, false);
    // The bar is already hidden by first when second asks for the same, so second never becomes
    // the one that hid it. Its request to show the bar is therefore ignored, and only first can
    // bring it back.
    host->ShowFixed(&second, false);
    host->ShowFixed(&second, true);
    EXPECT_FALSE(host->Fixed->IsActive());
    host->ShowFixed(&first, true);
    EXPECT_TRUE(host->Fixed->IsActive());
}

TEST_F(WidgetTest, APriceButtonFollowsItsOwnCurrencyAndExplainsARefusal)
{
    bool rich = false;
    auto* button = OnScreen(R"(<PriceButton id="buy"/>)")->Get<UIButtonCurrency>();
    // The condition reads rich by reference, so the test can change the answer later without the
    // button being told.
    button->Set(Count(), {&owner, [&] { return rich; }});
    button->Set(CurrencyData(CurrencyType::Diamond, 1500));
    button->UpdateUI();
    rich = true;
    // The condition is already true, but a coin event does not concern a diamond price. The button
    // keeps its refusal from UpdateUI, and the tap gives the toast instead of the callback.
    PostEvent(EventID::ChangeCurrency, CurrencyType::Coin);
    game.Tap("buy");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Screen::TextOf(Find("Toast")), "You don't have enough diamonds");

    // An event for the button's own currency makes it ask the condition again, so the same tap now
    // goes through.
    PostEvent(EventID::ChangeCurrency, CurrencyType::Diamond);
    game.Tap("buy");
    EXPECT_EQ(calls, 1);
    // With game time stopped, anything that returned to the pool on game time would still be
    // counted as spawned after the wait.
    GameTime::SetScale(0);
    game.Wait(1.6);
    EXPECT_EQ(ObjectPool::SpawnedCount(), 0) << "toasts and touch effects go back in real time";
}

TEST_F(WidgetTest, ALinkShowsWhileAnyOfItsBadgesDoes)
{
    // The second link's dot is placed shown: it follows changes, not the badges' state.
    Node* root = OnScreen(R"(<Node>
        <NotiDot id="link" component="UINotiLink" childs="a b"/>
        <NotiDot id="a" component="TestNoti"/>
        <NotiDot id="b" component="TestNoti" active="false"/>
        <Node id="placed" component="UINotiLink" childs="c"><Node id="content"/></Node>
        <NotiDot id="c" component="TestNoti"/>
      </Node>)");
    // Each row sets one badge and names the link to look at. After a and b are both true, clearing
    // a leaves link shown because b still holds it, and only clearing b hides it. For placed, the
    // first false changes nothing about c, so the dot stays as it was placed; it goes out only
    // once c has been true and turns false.
    const std::tuple<const char*, bool, const char*, bool> steps[] = {
        {"a", true, "link", true},     {"b", true, "link", true},     {"a", false, "link", true},
        {"b", false, "link", false},   {"c", false, "placed", true},  {"c", true, "placed", true},
        {"c", false, "placed", false}, {"c", false, "placed", false}, {"c", true, "placed", true}};
    for (const auto& [id, news, link, shown] : steps)
    {
        auto* badge = root->Find(id)->Get<TestNoti>();
        badge->news = news;
        badge->UpdateNoti();
        EXPECT_EQ(root->Find(link)->Find("content")->IsActive(), shown) << id << news;
    }
}

TEST_F(WidgetTest, AHeldButtonRepeatsFasterUntilItsConditionFails)
{
    Node* button = OnScreen(R"(<GreenButton component="ButtonLongPressListener"/>)");
    // The condition looks at the counter that the repeats themselves raise, so the button runs
    // into its own limit at 20.
    button->Get<ButtonLongPressListener>()->Set(Count(), {&owner, [&] { return calls < 20; }});
    game.Hold(Screen::Centre(button), 1);
    game.Wait(1);
    // The extra second of waiting comes after the hold has ended, so 8 is the total with no stray
    // repeats. The next hold has 12 left before the condition fails, and the exact 20 shows that
    // it stops there.
    EXPECT_EQ(calls, 8);
    game.Hold(Screen::Centre(button), 3);
    EXPECT_EQ(calls, 20);
}

TEST_F(WidgetTest, ALongHoldTakesAStepAtItsTwentiethRepeatAndEveryPressCountsAfresh)
{
    Node* button = OnScreen(R"(<GreenButton component="ButtonLongPressStepListener"/>)");
    auto* listener = button->Get<ButtonLongPressStepListener>();
    std::vector<int> steps;
    listener->Set(Count(), [] { return true; });
    // The value stored is calls at the moment of the step, so the 20 expected below also shows
    // that the twentieth repeat was counted before its step ran.
    listener->Step({&owner, [&] { steps.push_back(calls); }}, [] { return true; });
    // After the twentieth, forty repeats of 0.05 s make up the next 2 s exactly.
    game.Hold(Screen::Centre(button), 4.5);
    // This press is too short for a step. If its repeats carried over to the next press, the last
    // step would come earlier than before + 20.
    game.Hold(Screen::Centre(button), 1);
    const int before = calls;
    game.Hold(Screen::Centre(button), 3);
    EXPECT_THAT(steps, testing::ElementsAre(20, 60, before + 20));
}

TEST_F(WidgetTest, TheCameraKeepsToItsTrackAndSurvivesAControlThatClosesUnderTheFinger)
{
    Node* button = OnScreen(R"(<GreenButton component="PostPress ButtonLongPressListener"/>)");
    // The control switches itself off in its own callback while the finger is still down. One call
    // is expected from the whole hold, so no repeat may follow once the button is inactive.
    button->Get<ButtonLongPressListener>()->Set({&owner, [&] { ++calls, button->SetActive(false); }},
                                                [] { return true; });
    game.Hold(Screen::Centre(button), 0.5);
    EXPECT_EQ(calls, 1);

    // The drag comes after the control vanished under the finger, so it also shows that input
    // still reaches the camera. The finger moves 700 to the side, yet x must remain 0.
    game.Drag({200, 1700}, {900, 200});
    EXPECT_EQ(ConfigCamera::S()->Position(), (Vec2{0, 4}));
    ConfigCamera::S()->MoveY(-1, Count());
    game.Wait(1);
    EXPECT_NEAR(ConfigCamera::S()->Position().y, -1, 1e-4);
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTest, ButtonsClickUnlessSoundIsOffAndMusicComesBack)
{
    AudioManager* audio = AudioManager::S();
    // Counts sounds actually played rather than taps: the tap with sound on adds one, the tap
    // after SetSound(0) adds none.
    audio->SoundSource->played.AddListener({&owner, [&] { ++calls; }});
    OnScreen(R"(<GreenButton id="button"/>)");
    game.Tap("button");
    audio->SetSound(0);
    game.Tap("button");
    EXPECT_EQ(calls, 1);

    audio->PlayLoop("0");
    audio->SetMusic(0);
    EXPECT_FALSE(audio->MusicSource->IsPlaying());
    // No second PlayLoop is issued, so the source has to resume the loop it was given before the
    // music was turned off.
    audio->SetMusic(1);
    EXPECT_TRUE(audio->MusicSource->IsPlaying());
    // The setting is read from the save after a relaunch, which shows that it was stored and not
    // merely kept by the audio manager.
    game.Relaunch();
    game.Frames(2);
    EXPECT_EQ(DataManager::Save->General()->Sound, 0);
}

TEST_F(WidgetTest, ThePauseHoldsTheGameUntilItClosesAndComesBackFromANo)
{
    // A scale other than 1 tells restoring the earlier speed from simply setting normal speed.
    GameTime::SetScale(0.2f);
    MainGameScene::S()->Show<UIPause>();
    // Showing the pause again while it is open must not record the current 0 as the speed to
    // return to, or the last check would find 0 instead of 0.2.
    MainGameScene::S()->Show<UIPause>();
    EXPECT_EQ(GameTime::Scale(), 0);
    game.Tap("UIPause/btnMusicOn");
    EXPECT_EQ(DataManager::Save->General()->Music, 0);
    EXPECT_TRUE(Screen::FindVisible("UIPause/btnMusicOff"));

    // The question takes the place of the pause. Answering No has to bring the pause back with the
    // game still stopped, while Yes closes it and restores the scale.
    game.Tap("UIPause/btnHome");
    EXPECT_FALSE(Screen::FindVisible("UIPause/btnHome"));
    game.Tap("buttonNo");
    EXPECT_TRUE(Screen::FindVisible("UIPause/btnHome"));
    EXPECT_EQ(GameTime::Scale(), 0);
    game.Tap("UIPause/btnReplay");
    game.Tap("buttonYes");
    EXPECT_FALSE(Screen::FindVisible("UIPause/btnHome"));
    EXPECT_FLOAT_EQ(GameTime::Scale(), 0.2f);
}

TEST_F(WidgetTest, APooledEffectWaitsAfreshInEveryLife)
{
    const Prefab<AutoDestroyObject> effect =
        NodeTemplate::Parse(R"(<AutoDestroyObject enable="true" pool="true" exit="2"/>)");
    // The effect lives 2 s. It is sent back at 1.5 s and the same object is spawned again, so at 3
    // s overall it is only 1.5 s into its second life and must still be active. Another 0.6 s
    // makes 2.1 s and ends it. A timer left over from the first life would have ended it sooner.
    AutoDestroyObject* first = PoolManager::Spawn(effect);
    game.Wait(1.5);
    first->ForceDestroy();
    EXPECT_EQ(PoolManager::Spawn(effect), first);
    game.Wait(1.5);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    game.Wait(0.6);
    EXPECT_FALSE(first->IsActiveAndEnabled());
}

TEST_F(WidgetTest, AListReusesItsLastRowFirst)
{
    Node* list = OnScreen("<Column/>");
    Vorn::Pooling<UICurrency> rows;
    rows.Set(NodeTemplate::Parse("<CurrencyLabel/>"), list);
    // Braced initialisers are evaluated left to right, so before[0] is the row handed out first.
    // The same holds for after, which the order checks rely on.
    const std::vector before{rows.Get(), rows.Get()};
    rows.Release(0);
    const std::vector after{rows.Get(), rows.Get(), rows.Get()};
    // Free rows come back last first, so before[1] leads, and the third request finds none free
    // and makes a new one. The children of the list must follow the order of handing out, not that
    // of creation.
    EXPECT_THAT(after, testing::ElementsAre(before[1], before[0], testing::NotNull()));
    EXPECT_THAT(list->Children(), testing::ElementsAre(after[0]->GetNode(), after[1]->GetNode(), after[2]->GetNode()));
}

TEST_F(WidgetTest, ATokenLandsEvenInAClosedScreen)
{
    Node* counter = OnScreen(R"(<Node pos="0,800"/>)");
    UIDummy* token = PoolManager::Spawn(Prefab<UIDummy>(NodeTemplate::Load("Widgets/UIDummy")), counter);
    token->Set("Moon");
    token->Loot(Find("floor"), counter, Count(), 0.4f);
    // The token is a child of the node being switched off, so neither its callback nor its return
    // to the pool may depend on its parent staying active.
    counter->SetActive(false);
    game.Wait(2.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ObjectPool::SpawnedCount(), 0);
}

TEST_F(WidgetTest, ABonusLabelReadsItsKindAndAnArrowPointsDownUnlessItIsMoney)
{
    const std::pair<const char*, const char*> bonuses[] = {
        {"Profit;2", "x2 Profit"},   {"Profit;1.5", "x1.5 Profit"},          {"Machine;1", "+1 Station"},
        {"Diamond;5", "5 Diamonds"}, {"CookingTime;10", "10 Cooking speed"},
    };
    for (const auto& [cell, shown] : bonuses)
    {
        auto* label = PoolManager::Spawn(Prefab<UIBonus>(NodeTemplate::Load("Widgets/UIBonus")), Find("hud"));
        label->Set(UpgradeMachineData::Parse(cell));
        EXPECT_EQ(Screen::TextOf(label->GetNode()), shown);
        // Sending the label back before the next round lets the pool hand out the same one again,
        // so text left over from the previous bonus would show up in the comparison.
        label->ForceDestroy();
    }

    Node* button = OnScreen(R"(<PriceButton/>)");
    auto* price = button->GetInChildren<UICurrency>();
    // The order matters: the downward arrow turns the image over with -1, and the upward one must
    // set it back to 1. The coin is passed the same false as the first arrow but must not be
    // flipped.
    const std::tuple<const char*, bool, float> icons[] = {{"Arrow", false, -1}, {"Arrow", true, 1}, {"Coin", false, 1}};
    for (const auto& [icon, up, scale] : icons)
    {
        price->SetIcon(icon, up);
        EXPECT_EQ(button->Find("imgIcon")->Scale().y, scale) << icon << up;
    }
}

TEST_F(WidgetTest, RewardsAreDrawnAndAddedUpWithoutTouchingTheOriginals)
{
    const LootList rewards{CurrencyData(CurrencyType::Coin, 5), CurrencyData(CurrencyType::Diamond, 2),
                           EquipmentData(EquipmentData::RandomId, 2.5, Rarity::Rare),
                           CurrencyData(CurrencyType::Coin, 3)};
    // The two coin entries merge into the first, 5 + 3 = 8, while the list passed in still holds
    // its 5.
    const LootList drawn = Utils::Extract(rewards);
    EXPECT_EQ(drawn[0].Data->Value, 8);
    EXPECT_EQ(rewards[0].Data->Value, 5);
    double pieces = 0;
    // The first two entries are the coins and the diamonds, and everything after them is drawn
    // equipment. Values are summed because the pieces may be spread over one or more entries; the
    // 2.5 asked for must come to 3 whole pieces.
    for (const auto& entry : std::span(drawn).subspan(2))
    {
        EXPECT_FALSE(entry.As<EquipmentData>()->IsRandom());
        pieces += entry.Data->Value;
    }
    EXPECT_EQ(pieces, 3);
}

TEST_F(WidgetTest, AWanderingTargetIsWalkableAndInsideItsArea)
{
    OnFloor(R"(<Walkable size="10,10"/>)");
    const Collider* area = OnFloor(R"(<BoxCollider pos="1,0" size="1,1"/>)")->Get<Collider>();
    // The result is random, so several draws are made to give a position outside the box a fair
    // chance of being caught.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(area->Contains(Utils::GetRandomPosition({}, 2.5f, area)));
}

TEST_F(WidgetTest, ToastsOfOneMomentStandClearAndTheSameTextStartsOver)
{
    const Node* toast = Find("Toast");
    // Collected anew at every use, because toasts appear and leave between the checks.
    const auto shown = [toast] {
        std::vector<const Node*> items;
        for (const Node* item : toast->Children())
            if (item->IsActive())
                items.push_back(item);
        return items;
    };
    for (int tap = 0; tap < 4; ++tap)
    {
        UIToast::ShowTerm("Maximum upgrade");
        game.Wait(0.2);
    }
    ASSERT_EQ(shown().size(), 1u) << "a refusal tapped again is shown once";
    UIToast::ShowNotEnough(CurrencyType::Coin);
    game.Wait(0.3);
    MainGameScene::S()->Toast->ShowCurrency({CurrencyType::Coin, 500});
    game.Wait(0.1);
    // The text is still on show from the taps above, so it starts over instead of adding an item:
    // three toasts are expected, not four.
    UIToast::ShowTerm("Maximum upgrade");
    ASSERT_EQ(shown().size(), 3u);
    for (int frame = 0; frame < 14; ++frame)
    {
        // Rectangles are only read after a refresh, so that each comparison uses this frame's
        // positions while the toasts move.
        Layout::Refresh();
        const std::vector<const Node*> items = shown();
        for (size_t a = 0; a < items.size(); ++a)
            for (size_t b = a + 1; b < items.size(); ++b)
                EXPECT_FALSE(items[a]->Child(0)->WorldRect().Overlaps(items[b]->Child(0)->WorldRect()))
                    << Screen::TextOf(items[a]) << " and " << Screen::TextOf(items[b]) << " at " << frame;
        game.Wait(0.1);
    }
}

// Over a framed screen, a popup or not, a toast rises under the window rather than across what it says; and a long
// one keeps clear of the screen's edges on two lines.
TEST_F(WidgetTest, AToastStaysClearOfTheWindowInFrontAndOfTheScreensEdges)
{
    // Set before the first toast is made, so the limits on width and lines are checked against the
    // German wording.
    Localization::S()->SetLanguage("German");
    const std::string sayTomorrow = "Log in again tomorrow to get your reward";
    const struct
    {
        std::string_view name;
        std::function<void()> show;
        // The path of the window the toast must not cover; empty when the case has none.
        std::string_view window;
    } cases[] = {
        {"a long text alone", [&] { UIToast::ShowTerm(sayTomorrow); }, ""},
        {"the copied id over the settings",
         [this] {
             MainGameScene::S()->Show<UISetting>();
             game.Wait(0.6);
             game.Tap("UISetting/btnCopy");
         },
         "UISetting/window"},
        {"a long text over the check-in, which is no popup",
         [&, this] {
             MainGameScene::S()->Show<UIDaily>();
             game.Wait(0.6);
             UIToast::ShowTerm(sayTomorrow);
         },
         "UIDaily/window"},
    };
    for (const auto& [name, show, windowId] : cases)
    {
        SCOPED_TRACE(name);
        show();
        const Node* window = windowId.empty() ? nullptr : Screen::FindVisible(windowId);
        // Checks that a window was found exactly when the case names one. Without it, a window
        // that failed to open would leave a null pointer and the overlap check would be skipped in
        // silence.
        ASSERT_EQ(!window, windowId.empty());
        const Rect screen = Find("Toast")->Parent()->WorldRect();
        for (int frame = 0; frame < 14; ++frame)
        {
            Layout::Refresh();
            for (const Node* item : Find("Toast")->Children())
            {
                if (!item->IsActive())
                    continue;
                const Rect box = item->Child(0)->WorldRect();
                // The smaller of the left and right gaps has to be at least 4% of the width, for
                // example 40 on a screen 1000 wide.
                EXPECT_GE(std::min(box.min.x - screen.min.x, screen.max.x - box.max.x), screen.Size().x / 25)
                    << "at " << frame;
                EXPECT_LE(item->Find("txtContent")->Get<Text>()->Layout().lineCount, 2);
                if (window)
                {
                    EXPECT_FALSE(box.Overlaps(window->WorldRect())) << "at " << frame;
                }
            }
            game.Wait(0.1);
        }
        // Gives the toast time to leave, so that the next case measures only its own.
        game.Wait(2);
        // Back is pressed only when there is a window to close; with nothing open it would raise
        // the question about quitting and cover the next case.
        if (window)
            game.Back();
    }
}
