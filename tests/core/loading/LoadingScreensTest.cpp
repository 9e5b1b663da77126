/*
 * Checks what stands between the player and a level: the splash with its bar and tap, the waiting
 * spinner, the trip animations and scenes loaded in the background. A test begins on the splash
 * and either watches it or moves past it with Settle or EnterGame. Trips all report to one shared
 * callback, whose counter is checked and cleared after each of them. Stopping game time is the
 * main tool here, since it separates what must run on regardless from what must wait.
 */
#include "core/app/MonoScene.h"
#include "core/loading/Transitions.h"
#include "core/loading/UILoading.h"
#include "core/loading/UIWaitting.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/markup/TemplateLibrary.h"
#include "engine/time/GameTime.h"
#include "platform/BuildInfo.h"
#include "platform/Errors.h"
#include "progression/host/MainGameScene.h"
#include "support/OnlineTest.h"

#include <filesystem>
#include <fstream>

namespace
{
class LoadingScreens : public OnlineTest
{
protected:
    static std::string PictureIn(const UIView* screen, const char* id)
    {
        return screen->GetNode()->Find(id)->Get<Image>()->sprite.Path();
    }

    /// Lets the trip on show play to its end while game time stands still, as the level flow does.
    void ExpectOneArrival()
    {
        GameTime::SetScale(0);
        game->Wait(1);
        EXPECT_EQ(arrivals, 0);
        game->Wait(7);
        // The trip may not report within the first second and must have done so by the eighth. The
        // exchange clears the counter, so a late second call from one trip would be charged to the
        // next.
        EXPECT_EQ(std::exchange(arrivals, 0), 1);
    }

    Object flow;
    int arrivals = 0;
    Callback arrive{&flow, [this] { ++arrivals; }};
};

TEST_F(LoadingScreens, TheSplashFillsForTwoSecondsThenWaitsForATap)
{
    game->Wait(1.9);
    EXPECT_TRUE(Screen::FindVisible("loadingBar"));
    EXPECT_FALSE(Screen::FindVisible("btnTap2Play"));
    // Far longer than the bar needs, to show that the splash never moves on by itself.
    game->Wait(5);
    EXPECT_FALSE(Screen::FindVisible("loadingBar"));
    EXPECT_EQ(Scene::S()->Name(), "Splash");
    game->Tap("btnTap2Play");
    game->Frames(2);
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
}

TEST_F(LoadingScreens, WhileTheBarFillsWhatLevelsAreMadeOfIsReadAheadAndWhatCannotBeReadIsLeftToItsFirstUse)
{
    // The process id keeps test runs that share a temporary directory out of each other's files.
    const std::string folder = fmt::format("{}bistro-ahead-{}", testing::TempDir(), getpid());
    std::filesystem::create_directories(folder + "/prefabs/Ahead");
    std::filesystem::create_directories(folder + "/art/Ahead");
    std::ofstream(folder + "/prefabs/Ahead/Kept.xml") << R"(<Node id="kept"/>)";
    std::ofstream(folder + "/prefabs/Ahead/Broken.xml") << "<Node";
    std::ofstream(folder + "/art/Ahead/sprites.xml") << R"(<Art>
      <svg name="Kept" viewBox="0 0 9 9"><rect width="9" height="9" fill="#f00"/></svg>
      <Svg name="Broken" src="Nowhere"/>
    </Art>)";
    const std::string source = BuildInfo::SourceDir();
    // Replaces the fixture's game with one that also reads the folder just written, so the files
    // have to exist before this point.
    game.emplace(AppSetup{.content = {source + "/content", source + "/tests/content", source + "/tests/bare", folder},
                          .data = DataFolder::InMemory(),
                          .readSettings = false},
                 VirtualClock().Trusted());
    // Long enough for all of it, where the sanitizers slow the reading down.
    game->Wait(30);
    // With the files gone, the two lookups below can only succeed from what was read during the
    // wait.
    std::filesystem::remove(folder + "/prefabs/Ahead/Kept.xml");
    std::filesystem::remove(folder + "/art/Ahead/sprites.xml");

    EXPECT_TRUE(TemplateLibrary::S()->Find("Prefabs/Ahead/Kept")) << "read while the bar filled";
    EXPECT_TRUE(Sprite::Find("Ahead", "Kept"));
    // A broken template or picture does not stop the launch. The error is thrown when that item is
    // asked for, and the game can still be entered afterwards.
    EXPECT_THROW(TemplateLibrary::S()->Find("Prefabs/Ahead/Broken"), ContentError);
    EXPECT_THROW(Sprite::Find("Ahead", "Broken"), ContentError);
    game->EnterGame();
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
    std::filesystem::remove_all(folder);
}

TEST_F(LoadingScreens, TheSpinnerTurnsInRealTimeAndHidesInGameTime)
{
    Settle();
    auto* overlay = Scene::S()->Root()->GetInChildren<UIWaitting>();
    overlay->Show(2.0f);
    GameTime::SetScale(0);
    game->Wait(3);
    // Three real seconds at 300 degrees each give -900, even though game time is stopped. The 2 s
    // until hiding count in game time, so the overlay is still there and leaves only once the
    // scale is 1 again.
    EXPECT_NEAR(overlay->GetNode()->Find("progress")->Rotation(), -900, 20);
    EXPECT_TRUE(overlay->IsShown());
    GameTime::SetScale(1);
    game->Wait(2.1);
    EXPECT_FALSE(overlay->IsShown());

    overlay->Show(2.0f);
    // The later call overrides the earlier one: if its 2 s still applied, the overlay would be
    // gone after the wait of 3 s.
    overlay->Show(UIWaitting::untilHidden);
    game->Wait(3);
    EXPECT_TRUE(overlay->IsShown());
}

TEST_F(LoadingScreens, EveryTripCallsBackOnceWhileGameTimeStandsStill)
{
    Settle();
    MonoScene::S()->Load("BareLevel");
    game->Frames(2);
    MainGameScene* host = MainGameScene::S();

    host->Show<UILoading>()->Loading(1.5f, arrive, true);
    // Both calls carry the same callback, yet one arrival is expected, so the second has to
    // replace the first rather than run beside it.
    host->View<UILoading>()->Loading(2, arrive, false);
    ExpectOneArrival();

    const UIView* map = host->Show<UILoadingMap>(ZoneTrip{3, arrive});
    EXPECT_EQ(PictureIn(map, "imgStart"), "Nation/3");
    EXPECT_EQ(PictureIn(map, "imgEnd"), "Nation/2");
    ExpectOneArrival();

    const UIView* moon = host->Show<UILoadingMoon>(SideMapTrip{false, arrive});
    EXPECT_EQ(PictureIn(moon, "imgEnd"), "Trip/Earth");
    ExpectOneArrival();

    for (const bool outward : {true, false})
    {
        host->Show<UILoadingFarm>(SideMapTrip{outward, arrive});
        ExpectOneArrival();
    }
}

TEST_F(LoadingScreens, OnlyTheFirstBackgroundLoadIsHeldAndGameTimeReleasesIt)
{
    game->EnterGame();
    // The player is already in Zone0_0, so Moon is the first request that leads elsewhere and the
    // one that is kept. Zone0_2 must not displace it.
    for (const char* name : {"Zone0_0", "Moon", "Zone0_2"})
        MonoScene::S()->LoadAsync(name);
    GameTime::SetScale(0);
    // The delay of 0.5 s runs in game time: two seconds at scale 0 release nothing, then 0.6 s at
    // scale 1 is enough.
    MonoScene::S()->Active(0.5f);
    game->Wait(2);
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");
    GameTime::SetScale(1);
    game->Wait(0.6);
    EXPECT_EQ(Scene::S()->Name(), "Moon");
}
} // namespace

TEST_F(LoadingScreens, TheBackKeyOnTheSplashAsksBeforeQuittingAndAnswersNo)
{
    game->Wait(1);
    game->Back();
    EXPECT_TRUE(Screen::FindVisible("UIConfirm/buttonYes"));
    // No point of the splash's content can be tapped while the question lies over it.
    EXPECT_FALSE(Screen::TapPoint(Screen::FindAll("Loading/content").front())) << "the question comes over the splash";
    game->Back();
    EXPECT_FALSE(Screen::FindVisible("UIConfirm/buttonYes") || game->HasQuit());
    // Declining must leave the splash usable, so the game is entered from here before a relaunch
    // tries the other answer.
    game->EnterGame();
    EXPECT_EQ(Scene::S()->Name(), "Zone0_0");

    game->Relaunch();
    game->Wait(1);
    game->Back();
    game->Tap("buttonYes");
    EXPECT_TRUE(game->HasQuit());
}
