/*
 * Tests the life of restaurant staff: hiring through gift boxes, merging by drag, the cap that
 * open stations put on merges, saving and reloading the roster, and the hints that teach merging.
 * Most tests start a real level, act through queued touch input or the human manager, and then
 * compare the registry of workers on the floor with the saved roster. Several relaunch the game
 * halfway, so whatever they expect to survive must have reached the save by then. Carry leaves the
 * finger down, and LetGo has to follow it to finish the drag.
 */
#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/time/GameTime.h"
#include "platform/Log.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/UpgradeManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/GiftBox.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/stations/Machines.h"
#include "support/GameTest.h"

#include <set>

namespace
{
HumansSave& Roster()
{
    return *DataManager::Save->Human();
}

// A second roster, kept apart from the one Roster returns. Identities have to be unique across
// both.
HumansSave& SideMap()
{
    return DataManager::Save->humanUniverse;
}

HumanManager& Manager()
{
    return *MainGameManager::S()->Human;
}

// Indices close up when a worker leaves, so index 0 is the next one after a removal. Past the last
// worker the result is null, which the recycling loop below relies on to stop.
Worker* Employee(int index)
{
    return DictionaryWorker::S()->Get(index);
}

/// The second stall: two staff members of the first level, and two stations that allow one and two merges.
class StaffTest : public GameTest
{
protected:
    StaffTest() { game.StartAt("Zone0_1"); }

    void OpenStation(int index) { DictionaryMachine::S()->Get(Dish(index))->Unlock(false); }
    // Maps a position in the level's machine table to the dish id that the registry is keyed by.
    // An index outside the table throws.
    static int Dish(int index) { return DataManager::Base->Zone.Level()->Machine.Keys().at(index); }

    // Presses on the worker and drags to a screen point without releasing, so a test can inspect
    // the state in mid-drag. A worker that cannot be reached makes value() throw, which fails the
    // test.
    void Carry(Worker* worker, Vec2 to)
    {
        Input::S()->QueueDown(game.Reach(worker->GetNode()).value());
        game.Frames(2);
        Input::S()->QueueMove(to);
        game.Wait(0.5);
    }

    void LetGo()
    {
        // Releases where the pointer already is, so the drop happens at the last move's target.
        Input::S()->QueueUp(Input::S()->PointerPosition());
        game.Frames(2);
    }

    /// Parts the two first, so that neither hides the other.
    void DropFirstOnSecond()
    {
        Employee(0)->TelePort({-2, -3.3f});
        Employee(1)->TelePort({2, -3.3f});
        Carry(Employee(0), Screen::Centre(Employee(1)->GetNode()));
        // Aims a second time because the target may have walked during the half second that Carry
        // waits.
        Input::S()->QueueMove(Screen::Centre(Employee(1)->GetNode()));
        LetGo();
    }

    // A screen position, unlike the world positions given to TelePort.
    const Vec2 emptyPlace{540, 1400};
};
} // namespace

TEST(MergeCap, RisesOnlyAlongStationsOpenedInTheirOrder)
{
    // The stations count in order of their merge value, not of their dish id: 8 allows 2, then 9
    // allows 3, then 7 allows 5.
    LevelEntity level;
    for (auto [dish, merge] : {std::pair{7, 5}, {8, 2}, {9, 3}})
        level.Machine[dish].Merge = merge;
    MergeCap cap(level);

    const struct
    {
        // The steps build on one another. An unknown dish changes nothing, and 9 opened early
        // still leaves the cap at 1 because 8 is missing. Opening 8 completes the run 8, 9 and
        // lifts the cap straight to 3, opening it twice has no effect, and 7 brings the cap to 5
        // with nothing left to open.
        int opened, cap, next;
    } steps[] = {{-1, 1, 8}, {9, 1, 8}, {8, 3, 7}, {8, 3, 7}, {7, 5, ConditionMergeHumanData::AllOpen}};
    for (const auto& step : steps)
    {
        cap.Open(step.opened);
        // Checking both sides of the limit pins it exactly: a cap of 3 lets level 2 merge and
        // refuses level 3.
        EXPECT_TRUE(cap.Allows(step.cap - 1)) << step.opened;
        EXPECT_FALSE(cap.Allows(step.cap)) << step.opened;
        EXPECT_EQ(cap.NextToOpen(), step.next);
    }
}

TEST_F(StaffTest, StockRefillsToItsCapAndDropsOnlyWhenABoxIsBought)
{
    const GameConfig& config = DataManager::Live->GameConfig;
    // Reads the label afresh at each call, since the text changes between checks.
    const auto stock = [&] { return Screen::TextOf(Screen::FindVisible("txtNumber")); };
    Run("tap btnStaff\n expect visible \"=Please wait a little longer\"");

    // Waits two periods longer than a full stock needs, so the count must also stop at its cap.
    game.Wait(config.GenTime * (config.MaxBuy + 2));
    game.Tap("btnStaff");
    EXPECT_EQ(stock(), fmt::format("{0}/{0}", config.MaxBuy)) << "every slot is taken";
    Run("expect hidden GiftBox");

    // With a free slot, the same tap now buys a box. The stock drops by one and the staff count
    // reads 3/3, two workers and the box.
    Roster().IncreaseSlot(HumanType::Staff, 1);
    DictionaryStat::S()->AddStat(Stat::RecruitTime, 1);
    game.Tap("btnStaff");
    EXPECT_EQ(stock(), fmt::format("{}/{}", config.MaxBuy - 1, config.MaxBuy));
    Run("expect text UIConfig 3/3");
    // The recruit stat of 1 halves the time for a refill, so half a period and a little more
    // brings the missing one back.
    game.Wait(config.GenTime / 2 + 0.1);
    EXPECT_EQ(stock(), fmt::format("{0}/{0}", config.MaxBuy));
}

TEST_F(StaffTest, OnlyKindsWithAFreeSlotAndAWeightAreHired)
{
    game.StartAt("Zone0_2");
    Roster().IncreaseSlot(HumanType::Staff, 5);
    Roster().IncreaseSlot(HumanType::Waiter, 2);
    Roster().IncreaseSlot(HumanType::Chef, 3);
    // Ten purchases meet five slots that can be filled, two waiters and three chefs. The other
    // five must add nothing, and the open Staff slots must stay empty on this floor.
    for (int i = 0; i < 10; ++i)
        Manager().BuyHuman();
    EXPECT_EQ(Roster().GiftBox.Get(HumanType::Waiter), 2);
    EXPECT_EQ(Roster().GiftBox.Get(HumanType::Chef), 3);
    EXPECT_EQ(Roster().GiftBox.Get(HumanType::Staff), 0);
}

TEST_F(StaffTest, ALuckyBoxOpensAboveTheRecruitLevel)
{
    Roster().IncreaseSlot(HumanType::Staff, 1);
    Roster().SetLevel(HumanType::Staff, 2);
    // A chance above 1 makes the lucky outcome certain.
    DictionaryStat::S()->AddStat(Stat::SpawnHighLevel, 1.01f);
    Manager().BuyHuman();
    Run("wait 1\n tap GiftBox");
    // The level starts with two workers, so index 2 is the one from the box. Its level is the
    // recruit level of 2 plus the configured bonus.
    EXPECT_EQ(Employee(2)->Save()->Level, 2 + DataManager::Live->GameConfig.SpawnHighLevel);
    EXPECT_EQ(Roster().CountHuman(HumanType::Staff), 3);
}

TEST_F(StaffTest, ARefusedMergeLeadsToTheStationThatWouldAllowIt)
{
    // No station has been opened, so the cap refuses even the first merge.
    DropFirstOnSecond();
    EXPECT_EQ(DictionaryWorker::S()->Count(), 2);
    // The first worker was parted to x = -2 and must be back on its own side after the refusal,
    // not left beside the second.
    EXPECT_LT(Employee(0)->Position().x, -1);
    Run("expect text UICondition/txtTitle \"Staff level 1\"\n tap btnGo\n await visible UIUnlock");
}

TEST_F(StaffTest, ANewBestLevelIsCelebratedOnce)
{
    OpenStation(0);
    DropFirstOnSecond();
    ASSERT_EQ(DictionaryWorker::S()->Count(), 1);
    EXPECT_EQ(Employee(0)->Save()->Level, 1);
    // The label shows the speed as a percentage of the base: a bonus of 0.1 would read 110%.
    EXPECT_EQ(Screen::TextOf(Screen::FindVisible("objMove/txtValue")),
              fmt::format("{:.0f}%", 100 + DataManager::Live->GameConfig.UpMoveSpeed * 100));
    game.Tap("btnGreat");

    // This one reuses the body of the worker who was merged away, and must be as touchable as any.
    Manager().SpawnWorker(HumanType::Staff);
    // Both are set to level 0 so that the second merge reaches level 1 again, which is no longer a
    // new best.
    Employee(1)->SetLevel(0);
    Employee(0)->SetLevel(0);
    DropFirstOnSecond();
    EXPECT_EQ(DictionaryWorker::S()->Count(), 1);
    Run("expect hidden btnGreat");
}

TEST_F(StaffTest, WorkersOfDifferentLevelsDoNotMerge)
{
    // An open station would permit the merge, which leaves the difference in level as the sole
    // reason for refusing it.
    OpenStation(0);
    Employee(1)->SetLevel(1);
    DropFirstOnSecond();
    EXPECT_EQ(DictionaryWorker::S()->Count(), 2);
    EXPECT_LT(Employee(0)->Position().x, -1);
}

// Two that stand nearly on one another: the finger takes whichever is in front and slides it onto the other.
TEST_F(StaffTest, AWorkerSlidAFewPixelsOntoItsLikeMergesWithIt)
{
    OpenStation(0);
    const Vec2 place{0, -3.3f};
    // The short slide has to come first, because the longer one merges the pair and leaves a
    // single worker.
    for (const auto& [pixels, merges] : {std::pair{5.0f, false}, {14.0f, true}})
    {
        SCOPED_TRACE(pixels);
        // Neither walks off while the other is slid.
        Employee(0)->Stop();
        Employee(1)->Stop();
        Employee(0)->TelePort(place);
        const Vec2 from = Screen::Centre(Employee(0)->GetNode());
        // Subtracting two converted points cancels the camera's position and leaves the pixel
        // offset in world units.
        Employee(1)->TelePort(place + Camera::ScreenToWorld(from + Vec2{pixels, 0}) - Camera::ScreenToWorld(from));
        game.Drag(from, Screen::Centre(Employee(1)->GetNode()));
        // Too short a slide is no drag but a tap.
        ASSERT_EQ(DictionaryWorker::S()->Count(), merges ? 1 : 2);
        EXPECT_EQ(Employee(0)->Save()->Level, merges ? 1 : 0);
    }
}

TEST_F(StaffTest, TheCapOfOpenStationsSurvivesARelaunch)
{
    OpenStation(0);
    game.Relaunch();
    game.EnterGame();
    // The first station allows one merge, so level 0 may still merge after the relaunch. Once the
    // second is open the cap is two: level 1 passes and level 2 is refused.
    EXPECT_EQ(Manager().CheckMaxLevel(0), MergeType::Normal);
    OpenStation(1);
    EXPECT_EQ(Manager().CheckMaxLevel(1), MergeType::Normal);
    EXPECT_EQ(Manager().CheckMaxLevel(2), MergeType::None);
}

// What a kill in the middle of a level's first start can leave: the staff written down but not the visit, or a floor
// whose staff were never written.
TEST_F(StaffTest, AStartCutShortHiresTheFloorsStaffOnceMore)
{
    const std::size_t hired = DictionaryWorker::S()->Count();
    ASSERT_GT(hired, 0);
    // The first cut forgets the visit but keeps the staff, which risks hiring twice. The second
    // keeps the visit but loses the staff, which risks an empty floor. Both must end with the
    // original number.
    const std::function<void()> cuts[] = {
        [] {
            DataManager::Save->User()->OldLevel = -1;
            DataManager::Save->User()->Save();
        },
        [] {
            Roster().Clear();
            Roster().Save();
        },
    };
    for (const auto& cut : cuts)
    {
        cut();
        game.Relaunch();
        game.EnterGame();
        EXPECT_EQ(DictionaryWorker::S()->Count(), hired);
        std::size_t written = 0;
        for (const auto& [type, workers] : Roster().Dictionary)
            written += workers.Count();
        EXPECT_EQ(written, hired);
        // Clearing the roster drops its slots too, so they must be granted again along with the
        // staff.
        EXPECT_GT(Roster().Slot.Get(HumanType::Staff), 0);
    }
}

TEST_F(StaffTest, SlotsBoughtOutliveAFloorEmptiedIntoTheBinAndTheButtonFillsThemAgain)
{
    const int placed = DictionaryWorker::S()->Count();
    const auto& upgrades = DataManager::Base->Zone.Level()->Upgrade;
    for (int index = 0; index < std::ssize(upgrades); ++index)
    {
        // Other upgrades hold a different type in Desc, for which get_if gives null, so the
        // pointer is tested before it is read.
        const auto* kind = std::get_if<HumanType>(&upgrades[index].Desc);
        if (upgrades[index].Type != UpgradeType::Human || !kind || *kind != HumanType::Staff)
            continue;
        // The first call applies the upgrade to the running level. Buying and saving record it, so
        // that it is still owned after the relaunch.
        MainGameManager::S()->Upgrade->Upgrade(index, false);
        DataManager::Save->Upgrade()->Buy(index);
        DataManager::Save->Upgrade()->Save();
    }
    const int slots = Roster().Slot.Get(HumanType::Staff);
    ASSERT_GT(slots, placed);
    while (Roster().GiftBox.Get(HumanType::Staff) > 0)
        Run("wait 1\n tap GiftBox");
    // Dropping a worker on the staff button removes it, and the loop ends once index 0 has nobody.
    while (Worker* worker = Employee(0))
    {
        Carry(worker, Screen::Centre(Screen::FindVisible("btnStaff")));
        LetGo();
    }
    ASSERT_EQ(Roster().CountHuman(HumanType::Staff), 0);

    game.Relaunch();
    game.EnterGame();
    // A floor emptied by the player stays empty, unlike one whose first start was cut short. The
    // slots remain, so the button can fill them.
    EXPECT_EQ(DictionaryWorker::S()->Count(), 0);
    EXPECT_EQ(Roster().Slot.Get(HumanType::Staff), slots);
    game.Wait(DataManager::Live->GameConfig.GenTime * 2);
    // Popups may cover the button after the relaunch. Up to five are dismissed until it has a
    // point that can be tapped.
    for (int popups = 0; popups < 5 && !Screen::TapPoint(Screen::FindVisible("btnStaff")); ++popups)
        game.Back();
    Run("tap btnStaff\n wait 1\n tap GiftBox");
    EXPECT_EQ(DictionaryWorker::S()->Count(), 1);
}

// A roster written while the clock ran ahead, or on another device, holds identities that the clock has yet to reach.
TEST_F(StaffTest, NoNewWorkerTakesAnIdentityInUseAndNoneIsLost)
{
    const std::int64_t now = Clock::Local().Ticks();
    const auto ahead = [now](int step) { return fmt::format("Staff-{}", now + step); };
    // The two rosters take alternate ticks. If now were 1000, the floor would hold 1000, 1002 and
    // 1004 and the side map 1001, 1003 and 1005, so stepping one tick past a clash meets another.
    for (int step = 0; step < 6; step += 2)
    {
        Manager().SpawnWorker(HumanType::Staff, {.Identity = ahead(step)});
        SideMap().GetHuman(HumanType::Staff, ahead(step + 1))->Identity = ahead(step + 1);
    }
    Roster().IncreaseSlot(HumanType::Staff, 6);

    // Each of these makes a worker within the same tick as the others.
    DataManager::Save->Helper()->LastTimeExistSpecial = Clock::Trusted().AddMinutes(5);
    Manager().Helper()->Helper(DataManager::Live->GameConfig.RandomSpecialHelper.at(0), 1);
    Manager().BuyHuman();
    Manager().BuyHuman();
    // Opened directly rather than by taps, which would let frames pass and give the boxes
    // different ticks.
    for (Node* box : Screen::FindAll("GiftBox"))
        box->Get<GiftBox>()->Open();

    // A set merges equal identities, so two workers sharing one would make it smaller than the
    // expected number.
    const auto onFloor = [] {
        std::set<std::string> identities;
        for (const Worker* worker : DictionaryWorker::S()->All())
            identities.insert(worker->Data()->Identity);
        return identities;
    };
    const auto onRoster = [](const HumansSave& roster) {
        std::set<std::string> identities;
        for (const auto& [type, workers] : roster.Dictionary)
            for (const std::string& identity : workers.Keys())
                identities.insert(identity);
        return identities;
    };
    // Hiring on this floor must leave the other roster untouched, so later checks compare against
    // this copy.
    const std::set<std::string> sideMapBefore = onRoster(SideMap());
    const auto expectOnePerWorker = [&](std::size_t workers) {
        EXPECT_EQ(onFloor().size(), workers);
        EXPECT_EQ(onFloor(), onRoster(Roster()));
        EXPECT_EQ(onRoster(SideMap()), sideMapBefore);
        for (const std::string& identity : onFloor())
            EXPECT_FALSE(sideMapBefore.contains(identity)) << identity;
    };
    // Two from the start, three spawned above, one helper and two from boxes make 8.
    expectOnePerWorker(2 + 3 + 1 + 2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    OpenStation(0);
    DropFirstOnSecond();
    // The merge turns two workers into one, which leaves 7.
    expectOnePerWorker(7);
    SideMap().Save();
    game.Relaunch();
    game.EnterGame();
    // All but the helper come back.
    expectOnePerWorker(6);
}

TEST_F(StaffTest, ADragSlowsTheGameButLeavesATutorialsPauseAndLockAlone)
{
    Carry(Employee(0), emptyPlace);
    EXPECT_FLOAT_EQ(GameTime::Scale(), 0.2f);
    LetGo();
    EXPECT_EQ(GameTime::Scale(), 1);
    EXPECT_FALSE(MainGameScene::S()->LockTutorial);

    // Pausing and locking in mid-drag puts the tutorial's state on top of the drag's. The release
    // must not reset the scale to 1 or lift the lock, and play resumes only when it is asked for.
    Carry(Employee(0), emptyPlace);
    MainGameManager::S()->Pause();
    Tutorial::ShowLock(LockType::Transparent);
    LetGo();
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_TRUE(MainGameScene::S()->LockTutorial);
    MainGameManager::S()->Play();
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(StaffTest, AWorkerPickedUpOffTheWalkingMeshIsPutBackOnItsNearestPoint)
{
    const NavMesh& mesh = NavMesh::Current();
    Worker* worker = Employee(0);
    const Vec2 start = worker->Position();
    std::optional<Vec2> off;
    // Searches up, down, right and left in steps of 0.05 for the first point with no mesh within
    // 0.01. Once one is found, the condition stops the remaining searches as well.
    for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}})
        for (float step = 0.05f; !off && step < 6; step += 0.05f)
            if (!mesh.Nearest(start + way * step, 0.01f))
                off = start + way * step;
    ASSERT_TRUE(off);
    // The step before was still on the mesh, so its edge lies well within the 0.5 searched here.
    const std::optional<Vec2> edge = mesh.Nearest(*off, 0.5f);
    ASSERT_TRUE(edge);

    std::vector<std::string> lines;
    // The capture writes into lines by reference, so lines is declared first and outlives it.
    const Log::Capture capture([&](LogLevel, std::string_view line) { lines.emplace_back(line); }, true);
    worker->TelePort(*off);
    Carry(worker, emptyPlace);
    LetGo();
    EXPECT_LT(Distance(worker->Position(), *edge), 0.01f);
    EXPECT_THAT(lines, testing::IsSupersetOf({"RePosition", "RePosition Success"}));

    // Picked up on the mesh, it goes back there without a word.
    lines.clear();
    Carry(worker, emptyPlace);
    LetGo();
    EXPECT_THAT(lines, testing::Not(testing::Contains("RePosition")));
}

TEST_F(StaffTest, TheMergeHintShowsOnceInAScene)
{
    // The hint is hidden as the level starts; with no lesson due, that makes no lesson overlay in the level's first
    // frame, nor in any before the hint needs it.
    EXPECT_FALSE(Tutorial::MadeUI());
    // Stops one second short of the hint's delay, and the next wait of two seconds passes it by
    // one.
    game.Wait(DataManager::Live->GameConfig.TimeShowHandMerge - 1);
    EXPECT_FALSE(Tutorial::MadeUI());
    game.Wait(2);
    Run("expect visible Vorn.Tutorial.ObjHand");
    Carry(Employee(0), emptyPlace);
    LetGo();
    Run("wait 30\n expect hidden Vorn.Tutorial.ObjHand\n expect Human.CountHandMerge 1");
}

TEST_F(StaffTest, OnceThePairIsGoneTheHandPointsAtTheButtonInstead)
{
    // One worker alone cannot merge, so the hint moves to the buy button and the merge hint's
    // counter stays at 0.
    Employee(0)->ForceDestroy();
    Run(R"(await visible UIHandBuy/Vorn.Tutorial.UIHand
           expect Human.CountHandMerge 0
           tap btnStaff
           expect hidden Vorn.Tutorial.UIHand
           wait 12
           expect hidden Vorn.Tutorial.UIHand)");
}

namespace
{
using Kinds = std::map<HumanType, std::set<std::string>>;

/// A floor of waiters and chefs, under a roster that another floor, a cloud copy or a damaged file has left.
class ForeignRosterTest : public GameTest
{
protected:
    ForeignRosterTest() { game.StartAt("Zone0_2"); }

    /// Each kind's identities.
    static Kinds OnFloor()
    {
        Kinds found;
        // Skips empty entries and disabled workers, so the result holds just those really at work
        // and can be compared directly with Written.
        for (const auto& [identity, worker] : *DictionaryWorker::S())
            if (worker && worker->IsActiveAndEnabled())
                found[worker->Data()->Type].insert(identity);
        return found;
    }
    static Kinds Written()
    {
        Kinds found;
        for (const auto& [type, workers] : Roster().Dictionary)
            for (const auto& [identity, worker] : workers)
                found[type].insert(identity);
        return found;
    }
};
} // namespace

TEST_F(ForeignRosterTest, AFloorKeepsTheStaffItCanPlaceAndStartsOverWhenNoneIsLeft)
{
    using enum HumanType;
    // Identities change when a floor starts over, so such cases are compared by head count per
    // kind.
    const auto sizes = [](const Kinds& kinds) {
        std::map<HumanType, std::size_t> counts;
        for (const auto& [type, identities] : kinds)
            counts[type] = identities.size();
        return counts;
    };
    const auto placed = sizes(OnFloor());
    ASSERT_EQ(placed.size(), 2u);
    const struct
    {
        const char* name;
        std::function<void(HumansSave&, const std::string& waiter)> change;
        bool startsOver;
    } cases[] = {
        {"the staff of an all-round floor",
         [](HumansSave& roster, const std::string&) {
             // Leaves a roster of one all-rounder, whom this floor cannot place, with no slots for
             // waiters or chefs. Nobody usable remains, so the floor has to hire its own staff
             // again.
             roster.DropWorkers();
             roster.GetHuman(Staff, "Staff-1");
             roster.GiftBox[Staff] = 2;
             roster.SetSlot(Staff, 5);
             roster.SetSlot(Chef, 0);
             roster.SetSlot(Waiter, 0);
         },
         true},
        {"one identity under two kinds",
         [](HumansSave& roster, const std::string& waiter) { roster.GetHuman(Chef, waiter); }, false},
        {"a stranger among them", [](HumansSave& roster, const std::string&) { roster.GetHuman(Staff, "Staff-2"); },
         false},
    };
    // The cases share one save and run in order: the five Staff slots set by the first are still
    // expected after the other two.
    for (const auto& [name, change, startsOver] : cases)
    {
        SCOPED_TRACE(name);
        const Kinds before = OnFloor();
        change(Roster(), *before.at(Waiter).begin());
        Roster().Save();
        game.Relaunch();
        game.EnterGame();
        EXPECT_EQ(OnFloor(), Written());
        EXPECT_EQ(sizes(OnFloor()), placed) << "waiters and chefs are at work";
        // When usable staff remain, the same identities must return, with the intruder dropped
        // from both floor and roster.
        if (!startsOver)
        {
            EXPECT_EQ(OnFloor(), before);
        }
        EXPECT_EQ(Roster().GiftBox.Get(Staff), 0);
        EXPECT_EQ(Roster().Slot.Get(Staff), 5) << "a slot that was bought stays";
        // The first case set these slots to 0, so they must have grown to fit the waiters placed.
        EXPECT_GE(Roster().Slot.Get(Waiter), static_cast<int>(placed.at(Waiter)));
    }
}
