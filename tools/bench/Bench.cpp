#include "bench/Bench.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Window.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "script/Driver.h"
#include "script/Staging.h"

#include <ctime>

namespace
{
constexpr std::string_view scene = "Zone0_4";
constexpr int actors = 40;
constexpr int workersOfEachKind = 8;

/// Processor time, which other programs on the machine do not add to.
template <class Work>
double SecondsFor(Work work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Fuller than play can make it: there are extra hands, and seats are let more than once.
void Crowd(Driver& game)
{
    game.StartAt(scene);
    Staging::BuyEverything(1000);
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

double SimulationSpeed(Driver& game)
{
    constexpr double gameSeconds = 600;
    return gameSeconds / SecondsFor([&] { game.Wait(gameSeconds); });
}

/// Logic, layout and the mesh: all but what the graphics driver does.
std::vector<double> SortedFrameMicroseconds(Driver& game)
{
    Painter painter;
    std::vector<double> times(6000);
    for (double& time : times)
        time = 1e6 * SecondsFor([&] {
                   game.Frames();
                   painter.PaintScene();
               });
    std::ranges::sort(times);
    return times;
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

void RunBench(Driver& game)
{
    Crowd(game);
    fmt::print("actors {}\n", DictionaryHuman::S()->Count());
    fmt::print("sim_speed {:.0f}\n", SimulationSpeed(game));
    const std::vector<double> frames = SortedFrameMicroseconds(game);
    fmt::print("frame_us_median {:.0f}\n", frames[frames.size() / 2]);
    fmt::print("frame_us_p99 {:.0f}\n", frames[frames.size() * 99 / 100]);
    fmt::print("draw_calls {}\n", MostDrawCalls(game));
}
