#include "bench/Bench.h"

#include "bench/Launch.h"
#include "bench/Measure.h"
#include "bot/Bot.h"
#include "core/screens/UIView.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Window.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PerRun.h"
#include "platform/SaveEncoding.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "script/Driver.h"
#include "script/Levels.h"
#include "script/Screen.h"
#include "script/Staging.h"
#include "script/TempFolder.h"
#include "shots/Shots.h"

#include <array>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>

using Measure::SecondsFor;

namespace
{
/// The level with the most tables, stations and people: seven tables, a counter for five and the drive-through,
/// seven stations with fifteen places to cook, and 29 people at a busy moment once everything is bought.
constexpr std::string_view busiest = "Zone3_6";
constexpr int fewActors = 40;
constexpr int manyActors = 400;

/// How many samples to take of each figure.
struct Counts
{
    int launches = 5;
    int frames = 6000;
    double simulatedSeconds = 600;
    int sceneSwitches = 100;
    int writes = 50;
    /// Parts of a series of frames, of which the calmest counts; and turns of play in memory and on disk.
    int stretches = 10;
    /// Of the bot's drawn play, while nothing comes into view, one frame in this many is drawn.
    int drawnStride = 8;
};

constexpr Counts quickCounts{.launches = 1,
                             .frames = 200,
                             .simulatedSeconds = 30,
                             .sceneSwitches = 3,
                             .writes = 3,
                             .stretches = 2,
                             .drawnStride = 1};

/// How long the floor plays untimed before each series of timed frames. Each series begins as the save moves between
/// memory and disk, which waits for the disk, and after such a wait the thread takes some thirty frames to come back
/// to its speed: the series, whose frames follow one another at once, are timed at that speed. The first series is
/// also the painter's first.
constexpr double warmUpSeconds = 1;
/// How long every frame of the drawn play is drawn once a scene has come in.
constexpr double settleSeconds = 5;
/// A frame of the drawn play whose own work, before it is drawn, takes this long is drawn.
constexpr double busyFrameSeconds = 0.001;

void Print(std::string_view name, double value)
{
    fmt::print("{} {:.{}f}\n", name, value, value < 10 ? 2 : 0);
}

void Print(std::string_view name, int value)
{
    fmt::print("{} {}\n", name, value);
}

/// Each game of the bench starts from a fresh save, unless it was given one on disk.
AppSetup Fresh(AppSetup setup)
{
    if (!setup.data->IsOnDisk())
        setup.data = DataFolder::InMemory();
    return setup;
}

/// Fuller than play can make it: there are extra hands, and seats are let more than once.
void Crowd(Driver& game, int actors)
{
    game.StartAt(busiest);
    Staging::BuyEverything(1000);
    // A fifth of the crowd cooks and a fifth serves; the rest are guests.
    const int workersOfEachKind = actors / 5;
    for (HumanType kind : {HumanType::Chef, HumanType::Waiter})
        DataManager::Save->Human()->SetSlot(kind, workersOfEachKind);
    Staging::HireFullStaff();
    game.Wait(30);

    CollectionPositionDinner* dinners = CollectionPositionDinner::S();
    for (int table = 0; DictionaryHuman::S()->Count() < actors; ++table)
    {
        dinners->AddBlankCustomers(dinners->List()[table % dinners->Count()]);
        game.Wait(1);
    }
    game.Wait(30);
}

/// Logic, layout and the draw list of each frame: all but what the graphics driver does. The painter goes on from
/// one series of frames to the next, as the window's does from frame to frame, rather than grow its buffers anew.
std::vector<double> FrameMicroseconds(Driver& game, Painter& painter, int count)
{
    std::vector<double> times(count);
    for (double& time : times)
        time = 1e6 * SecondsFor([&] {
                   game.Frames();
                   painter.PaintScene();
               });
    return times;
}

/// The median frame of the calmest stretch: the machine is shared, and others' work evicts ours from the caches.
double CalmestMedian(const std::vector<double>& times, int stretches)
{
    const auto length = static_cast<std::ptrdiff_t>(times.size()) / stretches;
    double calmest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < stretches; ++i)
        calmest = std::min(calmest, Measure::Median({times.begin() + i * length, times.begin() + (i + 1) * length}));
    return calmest;
}

/// The first load of the busiest level once the save has been read, when no level has been made yet and the splash has
/// read ahead only what it could meanwhile: the splash torn down, the level made and its walking mesh baked, its first
/// three frames and draw list.
double LevelLoadMilliseconds(Driver& game)
{
    game.WaitUntil([] { return DataManager::Save.Get() != nullptr; }, "the save to load");
    Painter painter;
    return 1000 * SecondsFor([&] {
               game.StartAt(busiest);
               painter.PaintScene();
           });
}

/// Memory over scene switches, after every scene has been seen twice: the first round reads the templates, and in the
/// second the pools and the allocator still settle.
double GrowthMb(Driver& game, int switches)
{
    const std::vector<LevelScene> levels = LevelScenes();
    for (int round = 0; round < 2; ++round)
        for (const LevelScene& level : levels)
            game.StartAt(level.name);
    const double before = Measure::ResidentMb();
    for (int i = 0; i < switches; ++i)
        game.StartAt(levels[i % levels.size()].name);
    return Measure::ResidentMb() - before;
}

/// Calls `measure` in `stretches` turns with the game's save in memory and as many with it enciphered on disk, one
/// after the other. The machine is shared, and its speed drifts by half within seconds, so two games measured a minute
/// apart differ more than the save's place ever makes them: taken in turns, both meet the same drift.
void InTurns(const std::string& folder, int stretches, const std::function<void(bool onDisk)>& measure)
{
    const std::shared_ptr<DataFolder> own = DataFolder::Shared();
    const std::shared_ptr<DataFolder> disk = DataFolder::Open(folder);
    for (int turn = 0; turn < 2 * stretches; ++turn)
    {
        const bool onDisk = turn % 2 == 1;
        DataFolder::Mount(onDisk ? disk : own);
        // What the last turn asked for is on file first, so that no turn's writes fall in the other's.
        SaveStore::S()->Flush();
        measure(onDisk);
    }
    SaveStore::S()->Flush();
    DataFolder::Mount(own);
}

void MeasureFloor(Driver& game, const Counts& counts, const std::string& diskFolder)
{
    Print("level_load_ms", LevelLoadMilliseconds(game));
    Print("rss_growth_mb", GrowthMb(game, counts.sceneSwitches));

    Crowd(game, fewActors);
    const int few = DictionaryHuman::S()->Count();
    Print("actors", few);
    std::array<double, 2> played{};
    InTurns(diskFolder, counts.stretches, [&](bool onDisk) {
        played[onDisk ? 1 : 0] += SecondsFor([&] { game.Wait(counts.simulatedSeconds / counts.stretches); });
    });
    Print("sim_speed", counts.simulatedSeconds / played[0]);
    Print("sim_speed_disk", counts.simulatedSeconds / played[1]);

    Painter painter;
    std::array<std::vector<double>, 2> frames;
    const int warmUp = static_cast<int>(std::lround(warmUpSeconds * Engine::S()->targetFrameRate));
    InTurns(diskFolder, counts.stretches, [&](bool onDisk) {
        FrameMicroseconds(game, painter, warmUp);
        std::ranges::copy(FrameMicroseconds(game, painter, counts.frames / counts.stretches),
                          std::back_inserter(frames[onDisk ? 1 : 0]));
    });
    const double fewCost = CalmestMedian(frames[0], counts.stretches) / few;
    for (std::vector<double>& times : frames)
        std::ranges::sort(times);
    Print("frame_us_median", Measure::Median(frames[0]));
    Print("frame_us_p99", frames[0][frames[0].size() * 99 / 100]);
    Print("frame_us_p99_disk", frames[1][frames[1].size() * 99 / 100]);

    Crowd(game, manyActors);
    const int many = DictionaryHuman::S()->Count();
    Print("crowd_actors", many);
    const double manyCost = CalmestMedian(FrameMicroseconds(game, painter, counts.frames / 5), counts.stretches) / many;
    Print("crowd_frame_us", manyCost * many);
    Print("crowd_ratio", manyCost / fewCost);
}

/// One write of the user record to a folder on disk: what the game's thread pays for it, over one derivation of a key
/// alone; and the wall time until it is enciphered and safely on disk.
void MeasureSave(const AppSetup& setup, DateTime now, const std::string& folder, const Counts& counts)
{
    AppSetup onDisk = setup;
    onDisk.data = DataFolder::Open(folder);
    Driver game(onDisk, now);
    game.StartAt(busiest);
    std::vector<double> writes, durable, derivations;
    for (int i = 0; i < counts.writes; ++i)
    {
        SaveStore::S()->Flush();
        const double start = Measure::WallSeconds();
        writes.push_back(SecondsFor([] { DataManager::Save->User()->Save(); }));
        SaveStore::S()->Flush();
        durable.push_back(Measure::WallSeconds() - start);
        derivations.push_back(SecondsFor([] { SaveEncoding::DeriveKey(Settings::S()->savePassword, {}); }));
    }
    Print("save_write_ms", 1000 * Measure::Median(writes));
    Print("save_durable_ms", 1000 * Measure::Median(durable));
    Print("key_derivation_ms", 1000 * Measure::Median(derivations));
    Print("save_write_ratio", Measure::Median(writes) / Measure::Median(derivations));
}

/// A frame that the window holds back costs next to nothing. Were the next to follow at once, the game would run ahead
/// of the threads that rasterise the pictures that it waits for, and take time from them; so such a frame lasts as long
/// as the game's frames do. `frameEnd` is when the last one ended, and becomes when this one does.
void PaceHeld(const Window& window, double& frameEnd)
{
    if (window.Held())
        std::this_thread::sleep_for(
            std::chrono::duration<double>(frameEnd + 1.0 / Engine::S()->targetFrameRate - Measure::WallSeconds()));
    frameEnd = Measure::WallSeconds();
}

/// How a screen's first show went.
struct ScreenShow
{
    /// The frame in which it is made, with its draw list.
    double openMs = 0;
    /// The longest frame until it is drawn whole.
    double drawnMs = 0;
    /// The wall time from when it begins to be made to the end of that frame. The bench's frames follow one another
    /// at once, without the pause of the game's.
    double wholeMs = 0;
};

/// Goes through every screen, as the pictures do, and times each first show: from the moment that the screen begins
/// to be made to the end of the next frame and its draw list. Drawn, the frames are timed until one leaves nothing
/// out, and the time also holds rasterising the pictures that the screen brings and handing them to the graphics
/// driver; the window draws what was there before the screen began, so that only the screen's own pictures count.
bool IsShown(std::string_view screen)
{
    return std::ranges::any_of(Screen::FindAll(screen), [](const Node* node) {
        const UIView* view = node->Get<UIView>();
        return view && view->IsShown();
    });
}

int MeasureScreens(const AppSetup& setup, DateTime now, bool quick)
{
    int partial = 0;
    std::string opening;
    double start = 0;
    bool firstFrame = false;
    double began = 0;
    std::map<std::string, ScreenShow> times;
    std::unique_ptr<Window> window;
    double frameEnd = 0;
    const Log::Capture listen(
        [&](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info || !line.starts_with("Screen ") || !opening.empty())
                return;
            if (!window)
            {
                // The window's threads rasterise from the run's font and art, so these are made first: the run
                // then releases them after the window, whose end waits for those threads.
                Font::S();
                ArtLibrary::S();
                window = Window::Offscreen();
                // A screen may still be coming in as its run ends.
                RunScope::AtEnd([&] {
                    window.reset();
                    opening.clear();
                });
            }
            do
                window->Draw();
            while (window->LeftOut() > 0 || window->Held());
            opening = line.substr(7);
            firstFrame = true;
            began = Measure::WallSeconds();
            start = Measure::ProcessorSeconds();
        },
        true);
    Painter painter;
    Driver::afterFrame = [&] {
        if (opening.empty())
            return;
        ScreenShow& show = times[opening];
        const double frame = Measure::ProcessorSeconds() - start;
        if (std::exchange(firstFrame, false))
            show.openMs = std::max(show.openMs, 1000 * (frame + SecondsFor([&] { painter.PaintScene(); })));
        const double waited = window->WaitedSeconds();
        const double drawn = SecondsFor([&] { window->Draw(); }) + window->WaitedSeconds() - waited;
        partial += window->Held() || !window->InPieces() ? 0 : 1;
        PaceHeld(*window, frameEnd);
        show.drawnMs = std::max(show.drawnMs, 1000 * (frame + drawn));
        start = Measure::ProcessorSeconds();
        if (window->LeftOut() > 0)
        {
            // One that closes before it is first drawn whole, as the welcome that a script's start closes at once, is
            // timed no further: what the frames wait for then is what comes into view as it goes.
            if (!IsShown(opening))
                opening.clear();
            return;
        }
        show.wholeMs = std::max(show.wholeMs, 1000 * (Measure::WallSeconds() - began));
        opening.clear();
    };
    TakeShots(setup, now, {.only = quick ? "Hud" : ""});
    Driver::afterFrame = nullptr;

    Print("screens", static_cast<int>(times.size()));
    const auto report = [&](std::string_view figure, auto ScreenShow::*measure, std::string_view unit) {
        const auto slowest =
            std::ranges::max_element(times, {}, [&](const auto& entry) { return entry.second.*measure; });
        if (slowest == times.end())
            return;
        fmt::print("{}_slowest {}\n", figure, slowest->first);
        Print(fmt::format("{}_{}_max", figure, unit), slowest->second.*measure);
    };
    report("screen_open", &ScreenShow::openMs, "ms");
    report("screen_drawn", &ScreenShow::drawnMs, "ms");
    report("screen_whole", &ScreenShow::wholeMs, "ms");
    return partial;
}

/// The longest frame of the bot's play through the first zone, each frame drawn as the screens are:
/// logic, layout, rasterising what comes into view and the graphics driver. Quick, it plays one minute.
///
/// Also the longest wall time from the start of the frame in which a scene comes in, as the tap on the splash brings
/// the first level, to the end of the first frame that shows it whole. Gives the frames shown in pieces.
///
/// The zone lasts some 280 000 frames, which the graphics driver draws in software, so not all of them are drawn:
/// every frame for a while after a scene comes in, each whose own work is long, and each from one that leaves a
/// picture out or is held back to the next that shows everything; of the rest, where the floor only goes on, one in
/// `stride`. What a frame that is not drawn would have brought to the driver, new pictures and all, comes with the
/// next one that is.
int MeasureDrawnPlay(const AppSetup& setup, DateTime now, bool quick, int stride)
{
#ifdef __SANITIZE_ADDRESS__
    // There the window draws in software, and this SDL's software renderer crashes on some frames of play.
    return 0;
#endif
    Driver game(Fresh(setup), now);
    const std::unique_ptr<Window> window = Window::Offscreen();
    double longest = 0;
    std::string where;
    int frames = 0;
    int partial = 0;
    unsigned scenes = Scene::S()->Loads();
    double frameBegan = Measure::WallSeconds();
    std::optional<double> sceneBegan;
    double slowestScene = 0;
    std::string slowestSceneName;
    // The helpers that rasterise pictures work beside this thread, and what they take beyond its own work is waited
    // for.
    const auto clock = [&] { return Measure::ProcessorSeconds() + window->WaitedSeconds(); };
    double frameStart = clock();
    const int settling = static_cast<int>(std::lround(settleSeconds * Engine::S()->targetFrameRate));
    int sinceScene = 0;
    bool coming = true;
    Driver::afterFrame = [&] {
        ++sinceScene;
        if (std::exchange(scenes, Scene::S()->Loads()) != scenes)
        {
            sinceScene = 0;
            // The splash's first frame is the launch's, which start_ms times.
            if (Scene::S()->Name() != "Splash")
                sceneBegan = frameBegan;
        }
        if (!coming && sinceScene > settling && clock() - frameStart < busyFrameSeconds && sinceScene % stride != 0)
        {
            frameStart = clock();
            frameBegan = Measure::WallSeconds();
            return;
        }
        window->Draw();
        coming = window->LeftOut() > 0 || window->Held() || window->InPieces();
        const double end = clock();
        if (Scene::S()->Name() != "Splash" && end - frameStart > longest)
        {
            longest = end - frameStart;
            where = Scene::S()->Name();
        }
        frameStart = end;
        ++frames;
        partial += window->Held() || !window->InPieces() ? 0 : 1;
        PaceHeld(*window, frameBegan);
        if (sceneBegan && !window->Held() && !window->InPieces())
        {
            if (frameBegan - *sceneBegan > slowestScene)
            {
                slowestScene = frameBegan - *sceneBegan;
                slowestSceneName = Scene::S()->Name();
            }
            sceneBegan.reset();
        }
    };
    const double began = Measure::WallSeconds();
    if (quick)
    {
        game.EnterGame();
        Bot(game).PlayFor(60);
    }
    else
        PlayLevels(game, "Zone1_0");
    Driver::afterFrame = nullptr;
    Print("frames_drawn", frames);
    Print("frames_drawn_s", Measure::WallSeconds() - began);
    fmt::print("frame_drawn_slowest {}\n", where);
    Print("frame_ms_max_drawn", 1000 * longest);
    fmt::print("scene_whole_slowest {}\n", slowestSceneName);
    Print("scene_whole_ms_max", 1000 * slowestScene);
    return partial;
}

int MostDrawCalls(Driver& game)
{
    const std::unique_ptr<Window> window = Window::Offscreen();
    int most = 0;
    for (int sample = 0; sample < 20; ++sample)
    {
        game.Wait(1);
        most = std::max(most, window->Draw());
    }
    return most;
}

} // namespace

void RunBench(const AppSetup& setup, DateTime now, const BenchOptions& options)
{
    const Counts counts = options.quick ? quickCounts : Counts{};
    const TempFolder scratch;
    const std::string launches = scratch.Path() + "/launch";

    // The first launch only makes the save that the timed ones read.
    std::optional<double> fastest;
    if (MillisecondsToSplash(setup.content, launches))
        for (int i = 0; i < counts.launches; ++i)
            if (const std::optional<double> time = MillisecondsToSplash(setup.content, launches))
                fastest = std::min(fastest.value_or(*time), *time);
    if (fastest)
        Print("start_ms", *fastest);

    {
        Driver game(Fresh(setup), now);
        MeasureFloor(game, counts, scratch.Path() + "/floor");
    }
    MeasureSave(setup, now, scratch.Path() + "/save", counts);
    // The graphics driver is loaded only after this.
    Print("rss_mb", Measure::PeakResidentMb());
    const int partial =
        MeasureScreens(setup, now, options.quick) + MeasureDrawnPlay(setup, now, options.quick, counts.drawnStride);
    Print("frames_partial", partial);

    Driver game(Fresh(setup), now);
    Crowd(game, fewActors);
    Print("draw_calls", MostDrawCalls(game));
}
