/*
 * Plays the skills of the special characters on a live floor and checks what they pay, what they
 * change and that they clean up after themselves. Stage casts a character and starts tracking the
 * largest single gain of coins, PlayThrough knows the effect to expect for an id, and
 * ExpectNothingLeft compares the floor with an earlier snapshot from Levers. EverySkill runs the
 * shared rules for ids 0 to 17, while the SkillTest cases cover single characters, popups and
 * tutorials. Snapshots must be taken before the skill starts, since the stats and station data
 * they read are what a skill alters.
 */
#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/stations/Machines.h"
#include "script/Staging.h"
#include "specials/minigames/UIMiniGame.h"
#include "specials/popups/UIChoosed.h"
#include "specials/popups/UIPlaySkill.h"
#include "specials/skills/BaseSkill.h"
#include "specials/skills/PrizeSkills.h"
#include "specials/skills/SkillProps.h"
#include "support/GameTest.h"

using testing::DoubleNear;
using testing::FloatNear;

namespace
{
/// One character on a floor where guests pay next to nothing, so that what a skill pays stands out.
class SkillTest : public GameTest
{
protected:
    // Casts the character only after ten seconds of play, so that the floor is already busy.
    // biggestPay is not reset here; a test that stages more than once and relies on it has to do
    // that itself.
    void Stage(int id, int stars)
    {
        game.StartAt("Zone0_3");
        Staging::OpenStations(0);
        game.Wait(10);
        worker = Staging::CastSpecial(id, stars, HumanType::Staff);
        // Compares the coins at each change of currency with those at the change before, and so
        // finds the size of single payments. A total over the whole play would mix the skill's pay
        // with that of the guests.
        RegisterListener(EventID::ChangeCurrency, {&listener, [this] {
                                                       // A portion, a tip or a token; only a skill's pay is large.
                                                       biggestPay = std::max(biggestPay, Coins() - lastCoins);
                                                       lastCoins = Coins();
                                                   }});
        lastCoins = Coins();
    }

    BaseSkill* Skill() const { return worker->BaseSkill(); }
    static const GameConfig& Config() { return DataManager::Live->GameConfig; }
    static double Coins() { return DataManager::Save->User()->Currency.Get(CurrencyType::Coin); }
    static double Income() { return DictionaryMachine::S()->AllCurrency(); }
    // Points at the live data of the station, so values that are needed for a later comparison
    // have to be copied first.
    static MachineData* FirstStation() { return DictionaryMachine::S()->Get(PositionManager::S()->Dish()[0])->Data(); }

    /// How often a guest who wants one dish would ask for the first on the menu.
    static double ShareOfFirstDish()
    {
        // Estimates the share by drawing. With 2000 draws the standard error is at most about
        // 0.011, which the tolerance of 0.04 in PlayThrough covers more than three times.
        OrderGenerator orders = PositionManager::S()->Orders();
        int hits = 0;
        for (int i = 0; i < 2000; ++i)
            hits += orders.DrawDishes(1).front() == orders.Menu().front();
        return hits / 2000.0;
    }

    /// Everything that a skill may change for a while.
    std::vector<float> Levers(bool withWorker = true) const
    {
        std::vector<float> levers = DictionaryStat::S()->Values();
        levers.insert(levers.end(), {FirstStation()->Profit, FirstStation()->CookingTime,
                                     static_cast<float>(FirstStation()->Upgrade)});
        if (withWorker)
            levers.insert(levers.end(), {worker->Data()->MoveSpeed->Value, worker->Data()->CookingSpeed->Value});
        return levers;
    }

    void ExpectNothingLeft(const std::vector<float>& before, bool withWorker = true) const
    {
        // Stats are multiplied and divided back, so they are compared with a small tolerance. The
        // loop then looks for effect nodes that have outlived their skill.
        EXPECT_THAT(Levers(withWorker), testing::Pointwise(FloatNear(1e-4f), before));
        for (const char* prop : {"SkillEffect", "Lazer", "SilkSpiderman", "SkillRickKid", "UIChoosedItem"})
            EXPECT_THAT(Screen::FindAll(prop), testing::IsEmpty()) << prop;
    }

    void TapIcon()
    {
        // Waits for two separate things: the cooldown must be over, and nothing may cover the
        // icon. Playing must then be set within two seconds, which shows that the tap reached the
        // skill.
        game.WaitUntil([&] { return Skill()->CanPlay(); }, "the cooldown", 400);
        game.WaitUntil([&] { return Screen::TapPoint(worker->GetNode()->Find("objSkill")).has_value(); },
                       "a clear view");
        game.Tap(*Screen::TapPoint(worker->GetNode()->Find("objSkill")));
        game.WaitUntil([&] { return Skill()->Playing; }, "the banner", 2);
    }

    void AwaitTap(const std::string& selector) { Run("await visible " + selector + "\nwait 0.7\ntap " + selector); }

    void SolveMemoryGame()
    {
        game.Wait(0.5);
        std::vector<Node*> cards = Screen::FindAll("UICardWoman");
        // Sorting by Id puts the diamond first, where it counts, and the cards of a pair next to
        // each other. Tapping them in this order turns no mismatch, so every tap has to be
        // accepted.
        std::ranges::stable_sort(cards, {}, [](const Node* card) { return card->Get<UICardWoman>()->Data().Id; });
        for (Node* card : cards)
            ASSERT_TRUE(game.TryTap(card));
    }

    /// Takes a prize from its screen, and expects it to arrive.
    void Collect(const std::string& button, double coins)
    {
        Run("await visible " + button + "\nwait 0.5");
        // The balance is read after the screen has been up for a moment and directly before the
        // tap, so earlier payments of guests do not count.
        const double before = Coins();
        game.Tap(button);
        game.Wait(3);
        // Accepts the prize plus up to three times the income, which is left for guests who pay
        // during the wait. With a prize of 400 and an income of 10, anything from 400 to 430
        // passes.
        EXPECT_THAT(Coins() - before, DoubleNear(coins + Income() * 1.5, Income() * 1.5 + coins * 1e-6));
    }

    /// Starts the skill and gets it past any screen that stands before its effect.
    void SetGoing()
    {
        // Starts the skill by a direct call, so the icon need not be in view. If the skill asks
        // for a station or dish, the first choice is taken; screens still open after that are
        // closed.
        Skill()->Play();
        game.Wait(0.6);
        if (Screen::FindVisible("UIChoose"))
            Run("tap UIChooseItem#0\ntap imgBtnStart");
        CloseScreens();
    }

    static void CloseScreens()
    {
        // Closing one may open another.
        const auto screens = Screen::FindAll("posPopup").front()->Children();
        // Goes over a copy, since hiding a screen may change the list of children. Screens that
        // open as a result are not closed in the same call, so a caller that must get rid of them
        // has to call again.
        for (const Node* screen : std::vector(screens.begin(), screens.end()))
            if (UIView* view = screen->Get<UIView>())
                view->Hide();
    }

    void WaitOut(const std::function<bool()>& over)
    {
        // Tests the condition before closing anything, then closes screens once a second for up to
        // 180 seconds. `over` is called once more after the loop, so it must bear being called
        // repeatedly.
        for (int second = 0; second < 180 && !over(); ++second, game.Wait(1))
            CloseScreens();
        EXPECT_TRUE(over());
    }

    /// Takes hold of the worker where nothing covers it, and lets go over `goal`.
    void DragWorker(const std::function<Vec2()>& goal)
    {
        std::optional<Vec2> grip;
        // The condition also stores the point it finds, and its last call sets the grip that is
        // used below. If none is ever found, grip.value() throws and the drag is not tried.
        WaitOut([&] { return (grip = Screen::TapPoint(worker->GetNode())).has_value(); });
        game.Drag(grip.value(), goal);
    }

    /// Plays it to its end by touch, and tests its effect.
    void PlayThrough(int id);
    // `amount` is a function because it is worked out after the play has ended, from the income
    // and guests of that moment. It is compared with the largest single payment, so the skill has
    // to pay in one sum.
    void ExpectPayAtTheEnd(const std::function<double()>& amount)
    {
        game.WaitUntil([&] { return !Skill()->Playing; }, "the end of the play", 90);
        EXPECT_THAT(biggestPay, DoubleNear(amount(), amount() * 1e-6));
    }

    Ref<Worker> worker;
    Object listener;
    double lastCoins = 0;
    double biggestPay = 0;
};

// The values used for comparison are read before TapIcon, as the skill may change them as soon as
// it starts. The cases check the effect while it lasts or the prize when it is taken; waiting for
// the end of the play is left to the caller.
void SkillTest::PlayThrough(int id)
{
    const double v = Skill()->value;
    const double r = Skill()->ratioValue;
    // A copy, so that it keeps the station's values from before the skill.
    const MachineData station = *FirstStation();
    const auto stat = [](Stat which) { return DictionaryStat::S()->Get(which); };
    const auto choose = [&] { Run("wait 0.5\ntap UIChooseItem#0\ntap imgBtnStart\nwait 0.5\nback"); };
    // Counts a diamond as a billion coins, so that a prize in either currency shows up as a gain
    // in one number.
    const auto wealth = [] { return Coins() + 1e9 * DataManager::Save->User()->Currency.Get(CurrencyType::Diamond); };
    const double wealthBefore = wealth();
    const float paceBefore = worker->Data()->MoveSpeed->Value;
    TapIcon();

    switch (id)
    {
    case 0:
        return Collect("UIPopupSkill/btnClaim", (Income() * v + Config().BaseQuorrin) * r);
    case 1: {
        game.Frames();
        std::ptrdiff_t threads = 0;
        // Adds up the threads over all rounds, because the prize depends on their total. With 3 in
        // one round and 1 in the next, the income is multiplied by four times the silk rate; with
        // none at all, the plain rate applies instead.
        for (int round = 0; round < r; ++round, game.Wait(0.7))
            threads += std::ssize(Screen::FindAll("SilkSpiderman"));
        const double rate = threads ? Config().RateSilkCurrencySpiderMan * threads : Config().RateCurrencySpiderMan;
        return Collect("UIPopupSpider/btnClaim", Config().BaseCurrencySpiderMan + Income() * rate);
    }
    case 2:
        return ExpectPayAtTheEnd([&] { return (Config().BaseCurrencyBatman + Income() * v) * r; });
    case 3:
    case 11:
        AwaitTap("GiftBoxSkill");
        AwaitTap("objOpen");
        AwaitTap("UIOpenChestSkill/objContinue");
        game.Wait(3);
        EXPECT_GT(wealth() - wealthBefore, Income() * 4);
        return;
    case 4:
        AwaitTap("UIPopupJessica/objContinue");
        return ExpectPayAtTheEnd([&] {
            // Counted when the play is over, like the income, because guests come and go while it
            // runs.
            const auto guests = std::ssize(DictionaryCustomer::S()->Get(true, 99));
            return (Config().BaseCurrencyJessica + Income() * guests * v) * r;
        });
    case 5:
        // The bonus is added to the neutral value of 1: a value of 0.5 and a ratio of 2 give a
        // speed of 2.
        EXPECT_FLOAT_EQ(stat(Stat::WorkerSpeed), 1 + v * r);
        return;
    case 6:
        Run("wait 2.5\ntap UICardItem#2\nawait hidden UICardFlip\nwait 3");
        EXPECT_GT(wealth() - wealthBefore, Income() * 4);
        return;
    case 7:
        return game.WaitUntil([] { return !Screen::FindAll("Lazer").empty(); }, "a beam", Skill()->ExitTime());
    case 8:
        game.WaitUntil([&] { return worker->Hands()->Data() && worker->Hands()->Data()->IsPerfect; }, "a glazed dish");
        // The dish in the worker's hands is priced from the station's profit before the skill,
        // times the star ratio and the factor for a perfect dish.
        EXPECT_FLOAT_EQ(worker->Hands()->Data()->Profit, station.Profit * r * Config().PerfectDish);
        return;
    case 9:
        game.WaitUntil([&] { return stat(Stat::MachineSpeed) > 1; }, "the bellows");
        // A drag must not start the effect a second time.
        game.Drag(Screen::Centre(worker->GetNode()), Screen::Centre(worker->GetNode()) + Vec2{0, 90});
        EXPECT_FLOAT_EQ(stat(Stat::MachineSpeed), 1 + v * r);
        // Compares two conditions with each other: with five stars the chance of a tip must reach
        // 1, and with fewer it must stay below.
        EXPECT_EQ(stat(Stat::TipChance) >= 1, worker->Special()->Star == 5);
        return;
    case 10:
        SolveMemoryGame();
        Collect("btnTake", (Config().BaseCoinWonder +
                            DictionaryMachine::S()->AllCurrencyUpgrade() * 4 * Config().RatioCoinWonder) *
                               r);
        // An exact comparison, which works because the caller sets the diamonds to 0 before each
        // round.
        EXPECT_EQ(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), Config().BaseDiamondWonder);
        return;
    case 12:
        // The level is set while the skill is playing, and the speed must still be above the one
        // read before the tap.
        worker->SetLevel(1);
        EXPECT_GT(worker->Data()->MoveSpeed->Value, paceBefore);
        return;
    case 13:
        choose();
        // The time is divided by the strength, so 10 seconds at a strength of 2 become 5.
        EXPECT_FLOAT_EQ(FirstStation()->CookingTime, station.CookingTime / (v * r));
        return;
    case 14:
        game.Wait(0.4);
        game.Tap("SkillRickKid");
        return ExpectPayAtTheEnd([&] { return (Config().BaseCurrencyRickKid + Income() * v) * r; });
    case 15: {
        const double usual = ShareOfFirstDish();
        choose();
        // The skill moves the share towards 1 by v * r percent of what is missing. From a usual
        // share of 0.25, a strength of 40 leads to 0.25 + 0.75 * 0.4 = 0.55.
        EXPECT_NEAR(ShareOfFirstDish(), std::lerp(usual, 1.0, v * r / 100), 0.04);
        // The sign of the chosen dish has to vanish together with the effect, so the share is
        // measured again as soon as it is hidden.
        Run("expect visible UIChoosedItem\nawait hidden UIChoosedItem");
        EXPECT_NEAR(ShareOfFirstDish(), usual, 0.01);
        return;
    }
    case 16:
        choose();
        EXPECT_FLOAT_EQ(FirstStation()->Profit, station.Profit * v * r);
        return;
    // Of the ids that the suite runs, only 17 comes here. Its upgrade price is divided by the
    // strength.
    default:
        choose();
        EXPECT_FLOAT_EQ(FirstStation()->Upgrade, station.Upgrade / (v * r));
    }
}

// Adds the id as a parameter and keeps the fixture's helpers, so that tests for one character can
// stay plain SkillTest cases.
struct EverySkill : SkillTest, testing::WithParamInterface<int>
{
};
// The end of the range is left out, so the ids are 0 to 17. A new id also needs a case in
// PlayThrough, or it is tested as the default one.
INSTANTIATE_TEST_SUITE_P(Cast, EverySkill, testing::Range(0, 18), testing::PrintToStringParamName());
} // namespace

TEST_P(EverySkill, PlaysByTouchAndLeavesEverythingAsItWas)
{
    for (const int stars : {0, 5})
    {
        SCOPED_TRACE(stars);
        // One fixture serves both rounds, so the largest payment of the first would otherwise hide
        // a smaller one in the second.
        biggestPay = 0;
        game.Frames(2);
        game.SetState("User.Currency.Diamond", 0);
        Stage(GetParam(), stars);
        // Taken after the cast, so that what the character itself adds to the stats belongs to the
        // expected state.
        const std::vector<float> before = Levers();
        PlayThrough(GetParam());
        game.WaitUntil([&] { return !Skill()->Playing; }, "the end of the play", 180);
        ExpectNothingLeft(before);

        // The cooldown is measured in real time from the end of the play, with four seconds
        // allowed for waiting in steps.
        const double ended = GameTime::RealNow();
        game.WaitUntil([&] { return Skill()->CanPlay(); }, "the next turn", 400);
        EXPECT_NEAR(GameTime::RealNow() - ended, Skill()->CooldownTime(), 4);
    }
}

TEST_P(EverySkill, CanBeCutShortAtAnyMoment)
{
    // Three ways to lose the character during a skill: it turns back into a plain worker, it is
    // destroyed, or the whole scene is replaced.
    const std::function<void()> cuts[] = {
        [&] { worker->UnEvolution(); },
        [&] { worker->ForceDestroy(); },
        [&] {
            game.StartAt("Zone0_3");
            Staging::OpenStations(0);
        },
    };
    for (const double moment : {0.5, 1.3, 4.5})
        for (const auto& cut : cuts)
        {
            game.StartAt("Zone0_3");
            Staging::OpenStations(0);
            // Taken before the cast and without the worker, since none of the cuts leaves the
            // character in place.
            const std::vector<float> before = Levers(false);
            game.Wait(6);
            worker = Staging::CastSpecial(GetParam(), 5, HumanType::Staff);
            worker->PlaySkill();
            game.Wait(moment);
            // At the last moment an open choice is answered, so that the cut hits the effect
            // itself. At the two earlier ones it hits the choice while it is still open.
            if (moment > 2 && Screen::FindVisible("UIChoose"))
                Run("tap UIChooseItem#0\ntap imgBtnStart");
            // An owned card's profit star counts in every new scene, which is not what is tested here.
            *DataManager::Save->Special()->Dictionary.At(GetParam()) = {};
            cut();
            // The first wait lets a prize screen appear that the cut has brought on, and the
            // second lets the effects of closing it settle.
            game.Wait(3);
            CloseScreens();
            game.Wait(3);
            ExpectNothingLeft(before, false);
        }
}

TEST_P(EverySkill, OutlastsADragAndEndsWithAMerge)
{
    game.StartAt("Zone0_3");
    Staging::OpenStations(0);
    Staging::HireFullStaff();
    game.Wait(6);
    // Two baselines are needed: `plain` for the floor without the character, which must return
    // after the merge, and `equipped` for the character at rest, which must return after the first
    // play.
    const std::vector<float> plain = Levers(false);
    worker = Staging::CastSpecial(GetParam(), 5, HumanType::Staff);
    const std::vector<float> equipped = Levers();

    SetGoing();
    // A drop 400 units away from the worker is only a move, so the skill has to run on to its own
    // end.
    const Vec2 aside = Screen::Centre(worker->GetNode()) + Vec2{0, 400};
    DragWorker([&] { return aside; });
    WaitOut([&] { return !Skill()->Playing; });
    ExpectNothingLeft(equipped);

    SetGoing();
    const Worker* mate = DictionaryWorker::S()->First([&](Worker* other) { return other != worker; });
    // Dropping the character on another worker merges the two. The special must then be gone, and
    // its skill and its lasting bonuses with it.
    DragWorker([&] { return Screen::Centre(mate->GetNode()); });
    EXPECT_FALSE(DictionaryWorker::S()->IsExistSpecial(GetParam()));
    game.Wait(3);
    ExpectNothingLeft(plain, false);
}

TEST_P(EverySkill, KeepsAHelperWhoseTimeIsUpUntilItIsOver)
{
    game.StartAt("Zone0_4");
    Staging::OpenStations(0);
    game.Wait(6);
    const std::vector<float> before = Levers(false);
    // The stay ends after 0.2 seconds, but the check comes 0.4 seconds after the skill has
    // started. The helper is overdue by then and may leave only when the skill is over.
    DataManager::Save->Helper()->LastTimeExistSpecial = Clock::Trusted().AddSeconds(0.2);
    worker = MainGameManager::S()->Human->Helper();
    bool left = false;
    worker->Helper(GetParam(), 5, {&listener, [&] { left = true; }});
    Skill()->Play();
    game.Wait(0.4);
    EXPECT_FALSE(left);
    if (Screen::FindVisible("UIChoose"))
        Run("tap UIChooseItem#0\ntap imgBtnStart");
    WaitOut([&] { return left; });
    ExpectNothingLeft(before, false);
}

TEST_F(SkillTest, ABeamWhoseCookIsCalledAwayFinishesNothing)
{
    Stage(7, 0);
    game.WaitUntil([] { return CollectionPositionCook::S()->GetRunning(); }, "some cooking");
    const PositionCook* spot = CollectionPositionCook::S()->GetRunning();
    // Puts the character beside a cook who is already at work, so that the beam has something to
    // aim at from its first frame.
    worker->TelePort(spot->PosChef->Point());
    Skill()->Play();
    game.Frames(2);
    ASSERT_THAT(Screen::FindAll("Lazer"), testing::SizeIs(1));

    Worker* cook = dynamic_cast<Worker*>(spot->Human());
    cook->Interrupt();
    game.Frames(2);
    EXPECT_THAT(Screen::FindAll("Lazer"), testing::IsEmpty());
    // Waits for the full length of a beam, so that a dish finished late by the stopped one would
    // show in the cook's hands.
    game.Wait(Config().TimeLazerSuperMan);
    EXPECT_FALSE(cook->Hands()->Data());
}

TEST_F(SkillTest, AWaitersBeamSendsTheCountersDishesToTheirGuests)
{
    game.StartAt("Zone0_4");
    Staging::OpenStations(0);
    worker = Staging::CastSpecial(7, 0, HumanType::Waiter);
    PositionCounter* counter = nullptr;
    // The assignment in the condition is intended: it keeps the counter that was found and ends
    // the wait once it is not null.
    game.WaitUntil([&] { return counter = CollectionPositionCounter::S()->GetWaitting({}, 100); }, "a dish", 60);
    // The waiter is stopped first, so that its current job does not carry it away from the counter
    // again.
    worker->Stop();
    worker->TelePort(counter->PosWaiter->Point());
    const double before = Coins();
    Skill()->Play();
    game.Wait(Config().TimeLazerSuperMan + 0.1);
    EXPECT_FALSE(counter->HasDish());
    game.Wait(3);
    EXPECT_GT(Coins(), before);
}

TEST_F(SkillTest, TheTubasMoneyRisesBesideTheFigureAndTiltsWhenItFacesTheOtherWay)
{
    Stage(2, 0);
    // Which way the figure faces is not chosen by the test, so it plays up to twelve times until
    // it has met both. If only one turns up, the last check fails.
    std::set<bool> seen;
    for (int play = 0; play < 12 && seen.size() < 2; ++play)
    {
        Skill()->Play();
        // Searches the worker's children anew at each call, because every play brings another
        // effect node.
        const auto effect = [&]() -> Node* {
            for (Node* child : worker->GetNode()->Children())
                if (child->Get<SkillEffect>())
                    return child;
            return nullptr;
        };
        game.WaitUntil([&] { return effect() != nullptr; }, "the money");
        const bool mirrored = worker->Content()->Scale().x < 0;
        seen.insert(mirrored);
        EXPECT_FLOAT_EQ(effect()->Rotation(), mirrored ? 45 : 0) << mirrored;
        EXPECT_FLOAT_EQ(effect()->LocalPosition().x, mirrored ? -0.42f : -0.18f) << mirrored;
        EXPECT_FLOAT_EQ(effect()->LocalPosition().y, 0);
        // Ends the play and gives the effect time to go, so that the next round does not find the
        // old one.
        Skill()->Stop();
        game.Wait(1);
    }
    EXPECT_EQ(seen.size(), 2u) << "both ways were seen";
}

TEST_F(SkillTest, TheBannerRisesFromTheSamePlaceEveryTime)
{
    Stage(12, 0);
    // The second call first waits out the cooldown and then plays again on the same popup. If the
    // banner started from where the last animation had left it, the two heights would differ.
    const auto height = [&] {
        TapIcon();
        return MainGameScene::S()->View<UIPlaySkill>()->content->Find("doMove")->AnchoredPosition().y;
    };
    const float first = height();
    EXPECT_GT(first, 0);
    EXPECT_NEAR(height(), first, 10);
}

TEST_F(SkillTest, AVideoThatEndsAfterItsPopupHasClosedPaysNothingMore)
{
    Stage(0, 0);
    // With no stars the ratio adds nothing, so the prize is the plain sum of income share and
    // base.
    const double prize = Income() * Skill()->value + Config().BaseQuorrin;
    Skill()->Play();
    AwaitTap("btnDouble");
    const double before = Coins();
    // Closes the popup while the video is still running, which pays the prize once. The seven
    // seconds after it outlast the video, and a second payment would go past the margin of four
    // incomes.
    CloseScreens();
    game.Wait(7);
    EXPECT_THAT(Coins() - before, DoubleNear(prize + Income() * 2, Income() * 2));
}

TEST_F(SkillTest, TheMemoryGameTurnsAMismatchBackAndPaysOnceHoweverItsPrizeIsClosed)
{
    Stage(10, 0);
    Skill()->Play();
    game.Wait(0.5);
    std::vector<Node*> cards = Screen::FindAll("UICardWoman");
    std::ranges::stable_sort(cards, {}, [](const Node* card) { return card->Get<UICardWoman>()->Data().Id; });
    const auto faceUp = [&] {
        return std::ranges::count_if(cards, [](const Node* card) { return card->Get<UICardWoman>()->IsFaceUp(); });
    };
    // A dish twice over, then the diamond, which counts only when it is turned first.
    for (const int card : {1, 1, 0})
        game.TryTap(cards[card]);
    // Two cards are face up and do not match, so a third is refused until they have been turned
    // back.
    EXPECT_FALSE(game.TryTap(cards[2]));
    EXPECT_EQ(faceUp(), 2);
    game.Wait(Config().TimeFlipCard + 0.1);
    EXPECT_EQ(faceUp(), 0);

    // With all the workers gone nobody serves guests, which allows the narrow margin below. No
    // pair was found, so only the base prize is due.
    DictionaryWorker::S()->ForceDestroy();
    Run("await visible UIMiniGameReward\nexpect hidden objDiamond");
    const double before = Coins();
    CloseScreens();
    // The second call must not pay again for a prize that has already been taken.
    CloseScreens();
    game.Wait(3);
    EXPECT_NEAR(Coins() - before, Config().BaseCoinWonder, 1e-3);
}

TEST_F(SkillTest, TwoSkillsTappedTogetherEachPlayOnceAndTakeTurnsAtTheirScreen)
{
    Stage(0, 0);
    Worker* twin = Staging::CastSpecial(0, 0, HumanType::Staff);
    // One prize of a character without stars. The first skill's is doubled by the video and the
    // twin's is taken plain by the back key, which makes the three prizes expected below.
    const double prize = Income() * Skill()->value + Config().BaseQuorrin;
    worker->PlaySkill();
    game.Wait(0.3);
    twin->PlaySkill();
    game.Wait(4);

    const double before = Coins();
    game.Tap("btnDouble");
    game.Wait(6);
    // The twin counts as playing while it waits for the screen, and its popup opens only after the
    // first one is done.
    EXPECT_FALSE(Skill()->Playing);
    EXPECT_TRUE(twin->BaseSkill()->Playing);
    game.Back();
    game.Wait(3);
    EXPECT_FALSE(twin->BaseSkill()->Playing);
    EXPECT_THAT(Coins() - before, DoubleNear(3 * prize + Income() * 2, Income() * 2));
}

TEST_F(SkillTest, ATutorialThatClosesASkillScreenKeepsTheNextInLineUntilItEnds)
{
    Stage(0, 0);
    Worker* twin = Staging::CastSpecial(0, 0, HumanType::Staff);
    worker->PlaySkill();
    game.Wait(0.3);
    twin->PlaySkill();
    Run("wait 4\nexpect visible UIPopupSkill");

    const double before = Coins();
    // The lesson has to be taken off the completed list, or it could not start again.
    std::erase(DataManager::Save->Tutorial()->Complete, Tut::Skill);
    ASSERT_TRUE(Tutorial::Init(Tut::Skill));
    Run("wait 2\nexpect hidden UIPopupSkill");
    EXPECT_FALSE(Skill()->Playing);
    EXPECT_TRUE(twin->BaseSkill()->Playing);
    // Moves the lesson on to its end. Until then the twin's skill stays in play without its popup,
    // and the prize must not be lost meanwhile.
    Tutorial::Handler(Tut::Skill, 1);
    Run("await visible UIPopupSkill\ntap UIPopupSkill/btnClaim\nwait 3");
    EXPECT_FALSE(twin->BaseSkill()->Playing);
    EXPECT_GT(Coins() - before, 0);
}

TEST_F(SkillTest, ATutorialThatClosesTheMemoryGameShowsItsPrizeAfterwardsAndClosesALaterPrize)
{
    Stage(10, 0);
    const auto playAPair = [&] {
        Skill()->Play();
        game.Wait(0.5);
        std::vector<Node*> cards = Screen::FindAll("UICardWoman");
        std::ranges::stable_sort(cards, {}, [](const Node* card) { return card->Get<UICardWoman>()->Data().Id; });
        game.TryTap(cards[1]);
        game.TryTap(cards[1]);
        game.Wait(0.5);
    };
    const auto startTutorial = [] {
        std::erase(DataManager::Save->Tutorial()->Complete, Tut::Skill);
        // The lesson is started twice in this test, so it must be removed from the active ones as
        // well as from the completed ones.
        Tutorial::RemoveActive(Tut::Skill);
        ASSERT_TRUE(Tutorial::Init(Tut::Skill));
    };

    playAPair();
    startTutorial();
    // The lesson closes the game, but the prize is held back as well and appears only after the
    // lesson is over.
    Run("wait 1\nexpect hidden UIMiniGame\nexpect hidden UIMiniGameReward");
    Tutorial::Handler(Tut::Skill, 1);
    const double before = Coins();
    Run("await visible UIMiniGameReward\nback\nwait 3");
    EXPECT_GT(Coins(), before);
    EXPECT_FALSE(Skill()->Playing);

    // Opened a frame after the game ended, the prize is not among the popups that the host closes itself.
    game.Wait(Skill()->CooldownTime() + 1);
    playAPair();
    MainGameScene::S()->View<UIMiniGame>()->Hide();
    Run("await visible UIMiniGameReward");
    const double second = Coins();
    startTutorial();
    Run("wait 3\nexpect hidden UIMiniGameReward");
    EXPECT_GT(Coins(), second);
    EXPECT_FALSE(Skill()->Playing);
}

TEST_F(SkillTest, ACancelledChoiceGivesTheIconBackWithoutACooldown)
{
    Stage(16, 0);
    TapIcon();
    // Pressing start without a choice leaves the screen open. Going back then cancels the skill,
    // which may be played again at once because nothing was used.
    Run("wait 0.5\ntap imgBtnStart\nexpect visible UIChoose\nback");
    EXPECT_FALSE(Skill()->Playing);
    EXPECT_TRUE(Skill()->CanPlay());
}

TEST_F(SkillTest, AGiftBoxStillPaysWhenItsCharacterHasGone)
{
    Stage(3, 0);
    Skill()->Play();
    DictionaryWorker::S()->ForceDestroy();
    // Compares the whole set of currencies, since the box may hold coins or diamonds.
    const Json before = game.State()["User"]["Currency"];
    // Nobody taps the box: it has to go by itself and still hand over its prize.
    Run("wait 1\nexpect visible GiftBoxSkill\nawait hidden GiftBoxSkill\nwait 3");
    EXPECT_FALSE(game.State()["User"]["Currency"] == before);
}

TEST_F(SkillTest, TheFirstSkillIsTaughtWithTheGamePaused)
{
    game.StartAt("Zone0_3");
    // With lesson 14 no longer completed, casting a special character brings it up. Time stands
    // still while it is shown, and only the tap on the icon completes it.
    std::erase(DataManager::Save->Tutorial()->Complete, 14);
    worker = Staging::CastSpecial(5, 0, HumanType::Staff);
    Run("await visible Vorn.Tutorial.UIHand");
    EXPECT_EQ(GameTime::Scale(), 0);
    Run("tap BtnTutSpecialSkill\nexpect Tutorial.Complete has 14\nwait 1.2");
    EXPECT_TRUE(Skill()->Playing);
}

TEST_F(SkillTest, TheFirstSkillsButtonStaysWithinReachWhenADragEndsUnderItsLesson)
{
    game.StartAt("Zone0_3");
    Staging::OpenStations(0);
    Staging::HireFullStaff();
    game.Wait(6);
    std::erase(DataManager::Save->Tutorial()->Complete, Tut::Skill);

    // Another worker is picked up before the lesson comes, and let go while it is up.
    worker = Staging::CastSpecial(5, 0, HumanType::Staff);
    const Worker* mate = DictionaryWorker::S()->First([&](Worker* other) { return other != worker; });
    ASSERT_TRUE(mate);
    const Vec2 grip = Screen::TapPoint(mate->GetNode()).value();
    // Queues the press, the move and the release one by one, so that the lesson can begin while
    // the finger is down. A complete drag would be over before that.
    Input::S()->QueueDown(grip);
    Input::S()->QueueMove(grip + Vec2{0, 150});
    game.Frames(3);
    Run("await visible Vorn.Tutorial.UIHand");
    Input::S()->QueueUp(grip + Vec2{0, 150});
    game.Frames(3);

    Run("tap BtnTutSpecialSkill\nexpect Tutorial.Complete has 14");
}

TEST_P(EverySkill, PlaysOnTheSideMapsInTheirMoney)
{
    for (const char* map : {"Moon", "Farm"})
    {
        SCOPED_TRACE(map);
        game.StartAt(map);
        Staging::OpenStations(0);
        game.Wait(6);
        // A side map has its own currency, so the coins must stay exactly the same whatever the
        // skill pays.
        const double coins = Coins();
        const std::vector<float> before = Levers(false);
        worker = Staging::CastSpecial(GetParam(), 5, HumanType::Staff);
        SetGoing();
        WaitOut([&] { return !Skill()->Playing; });
        // The card's profit stars would count in the next scene.
        *DataManager::Save->Special()->Dictionary.At(GetParam()) = {};
        worker->UnEvolution();
        game.Wait(3);
        EXPECT_EQ(Coins(), coins);
        ExpectNothingLeft(before, false);
    }
}

TEST_F(SkillTest, APrizeOfCoinsGrowsWithTheIncomeAndOneOfDiamondsDoesNot)
{
    game.StartAt("Zone0_3");
    GameConfig& config = DataManager::Live->GameConfig;
    const std::string box = "await visible GiftBoxSkill\nwait 0.7\ntap GiftBoxSkill\nawait visible objOpen\nwait 0.7\n"
                            "tap objOpen\nawait visible UIOpenChestSkill/objContinue\nwait 0.7\n"
                            "tap UIOpenChestSkill/objContinue";
    const struct
    {
        int id;
        // A reference into the live config, so that replacing the list changes what the skill
        // draws from.
        std::vector<RateCurrencyData>& list;
        std::string take;
    } games[] = {
        {3, config.RewardLuffy, box},
        {11, config.RewardSanta, box},
        {6, config.RewardShiba, "wait 2.5\ntap UICardItem#2\nawait hidden UICardFlip"},
    };
    for (const auto& [id, list, take] : games)
        for (const CurrencyData& prize : {CurrencyData(CurrencyType::Coin, 2), CurrencyData(CurrencyType::Diamond, 10)})
        {
            SCOPED_TRACE(id);
            // Leaves a single prize with a rate of 1, which makes the draw certain. The old list
            // is kept and put back at the end of the round.
            const std::vector<RateCurrencyData> listed = std::exchange(list, {{1, prize}});
            game.SetState("User.Currency.Diamond", 0);
            Stage(id, 5);
            // The cards are dealt with the income as it is, whatever the character's stars.
            const double factor = id == 6 ? 1 : Skill()->ratioValue;
            TapIcon();
            const double before = Coins();
            Run(take);
            game.Wait(3);
            // A coin prize is a multiple of the income: with an income of 5 and a factor of 3, a
            // value of 2 pays 30. For diamonds no coins are due.
            const double coins = prize.Type == CurrencyType::Coin ? 2 * Income() * factor : 0;
            EXPECT_THAT(Coins() - before, DoubleNear(coins + Income() * 1.5, Income() * 1.5 + coins * 1e-6));
            // The bracket is 1 for the diamond prize and 0 for coins, so 10 or 0 diamonds are
            // expected. Neither the stars nor the income change the 10.
            EXPECT_EQ(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), prize.Value * (coins == 0));
            list = listed;
        }
}

TEST_F(SkillTest, TheFifthStarMakesDiamondsLikelierAtTheCostOfTheRest)
{
    game.StartAt("Zone0_3");
    GameConfig& config = DataManager::Live->GameConfig;
    const std::vector<RateCurrencyData> listed = std::exchange(
        config.RewardLuffy,
        {{0.5f, {CurrencyType::Coin, 1}}, {0.3f, {CurrencyType::Coin, 2}}, {0.2f, {CurrencyType::Diamond, 1}}});
    // The fifth star adds 0.1 to the share of diamonds and takes 0.05 from each of the two coin
    // prizes, so the shares still sum to 1.
    for (const auto& [stars, shares] : {std::pair{4, std::array{0.5, 0.3, 0.2}}, {5, std::array{0.45, 0.25, 0.3}}})
    {
        SCOPED_TRACE(stars);
        Stage(3, stars);
        const auto* skill = dynamic_cast<PrizeSkill*>(Skill());
        std::array<double, 3> drawn{};
        constexpr int draws = 6000;
        for (int i = 0; i < draws; ++i)
        {
            const CurrencyData prize = skill->DataCurrency(1);
            // Sorts a prize into its slot: diamonds go to 2, and coins to 0 or 1 by whether they
            // are worth more than 1.5 incomes, which lies between the listed values of 1 and 2.
            ++drawn[prize.Type == CurrencyType::Diamond ? 2 : prize.Value > Income() * 1.5];
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(drawn[i] / draws, shares[i], 0.025) << i;
    }
    config.RewardLuffy = listed;
}
