/*
 * Sets up one run of the game, steps it and closes it. The constructor mounts content, data, clock
 * and random seed before it loads the splash scene. Each frame then delivers the log, polls the
 * HTTP client and steps the engine. Progress is forced to disk when a pause begins and again when
 * the run ends, unless a frame ended in an exception.
 */
#include "app/App.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/BuildInfo.h"
#include "platform/Clock.h"
#include "platform/Content.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"

#include <filesystem>

App::App(const AppSetup& setup)
{
    for (const std::string& folder : setup.content)
        Content::Mount(folder);
    DataFolder::Mount(setup.data);
    if (setup.readSettings)
        Settings::S()->Load(setup.data->IsOnDisk() ? setup.data->Locate("") : "");
    Clock::Mount(setup.clock ? setup.clock : Clock::OpenSystem());
    Random::Seed(setup.seed);

    if (!Scene::Exists("Splash"))
        throw ContentError("scenes/Splash.xml: cannot read the file");
    Scene::S()->Load("Splash");
}

App::~App()
{
    if (broken)
        return;
    Engine::S()->Shutdown();
    MakeDurable();
}

std::string App::DefaultContent()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Two steps up from the program, then down into share: /usr/bin/bistro leads to
    // /usr/share/bistro/content.
    const std::filesystem::path installed = program.parent_path().parent_path() / "share/bistro/content";
    return std::filesystem::is_directory(installed, error) ? installed.string() : BuildInfo::SourceDir() + "/content";
}

void App::Frame(float realDelta)
{
    const bool paused = Engine::S()->IsPaused();
    // The exchange stores the new state and returns the old one, so this runs once as a pause
    // begins and not on each paused frame.
    if (!std::exchange(wasPaused, paused) && paused)
        MakeDurable();

    // Raised before the work and lowered after it, so an exception on the way leaves it raised for
    // the destructor to see.
    broken = true;
    Log::Deliver();
    {
        // What one frame changes reaches the disk as a whole: a kill cannot leave a claim without its reward.
        const SaveStore::Together together;
        HttpClient::S()->Poll();
        Engine::S()->Frame(realDelta);
    }
    broken = false;
}

bool App::IsQuitRequested() const
{
    return Engine::S()->IsQuitRequested();
}

// Pausing may be the last the game hears before it is killed.
void App::MakeDurable()
{
    Clock::Remember();
    SaveStore::S()->Flush();
    DataFolder::S()->Sync();
}
