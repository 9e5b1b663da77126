#include "app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/draw/Window.h"
#include "engine/Engine.h"
#include "platform/BuildInfo.h"
#include "platform/Content.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace
{
/// After a stall the game carries on where it was instead of leaping ahead.
constexpr float longestFrame = 0.1f;

volatile std::sig_atomic_t interrupted = 0;

void Play(const AppSetup& setup)
{
    using Ticker = std::chrono::steady_clock;

    App app(setup);
    const std::unique_ptr<Window> window = Window::Open("Bistro", Content::Read("Icon.svg"));
    AudioDevice::S()->Open();
    Desktop::S()->Connect();

    for (Ticker::time_point last = Ticker::now(); !app.IsQuitRequested() && !interrupted;)
    {
        const Ticker::time_point now = Ticker::now();
        window->PollEvents();
        app.Frame(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), longestFrame));
        window->Draw();
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / Engine::S()->targetFrameRate));
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::string content = App::DefaultContent();
    std::string dataDir;

    CLI::App options("Bistro, an idle restaurant game. The mouse is your finger; Escape goes back.", "bistro");
    options.set_version_flag("--version", "Bistro " + BuildInfo::Version());
    options
        .add_option("--data-dir", dataDir, "Where the save and settings.json are (by default the user's data folder)")
        ->type_name("DIR");
    options.add_option("--content", content, "Where the game's content is")->type_name("DIR");
    CLI11_PARSE(options, argc, argv);

    // Closing the terminal quits as politely as Ctrl+C does. A file that grows past the user's limit, or a pipe that
    // closes under a request, fails the one write, which the game reports and tries again, rather than ending it.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { interrupted = 1; });
    for (const int signal : {SIGXFSZ, SIGPIPE})
        std::signal(signal, SIG_IGN);

    try
    {
        if (dataDir.empty())
            dataDir = DataFolder::DefaultDirectory();
        Play({.content = {content}, .data = DataFolder::Open(dataDir), .seed = std::random_device()()});
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "bistro: {}\n", error.what());
        Desktop::ShowRefusal(error.what());
        return 1;
    }
}
