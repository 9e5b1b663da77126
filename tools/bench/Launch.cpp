#include "bench/Launch.h"

#include "bench/Measure.h"
#include "platform/Log.h"
#include "script/Programs.h"

#include <filesystem>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int patienceMs = 20'000;

/// Waits for a file to be made in the watched folder.
bool AwaitFile(int watch)
{
    pollfd ready{.fd = watch, .events = POLLIN, .revents = 0};
    return poll(&ready, 1, patienceMs) == 1;
}
} // namespace

std::optional<double> MillisecondsToSplash(const std::vector<std::string>& content, const std::string& folder)
{
    const std::optional<std::filesystem::path> built = Programs::Game();
    if (!built)
    {
        Log::Error("The bench finds no game beside it");
        return {};
    }
    const std::string game = built->string();
    const std::filesystem::path frames = std::filesystem::path(folder) / "frames";
    std::filesystem::remove_all(frames);
    std::filesystem::create_directories(frames);
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, frames.c_str(), IN_CREATE) < 0)
    {
        Log::Error("The bench cannot watch {}", frames.string());
        return {};
    }

    std::vector<std::string> words{game, "--data-dir", (std::filesystem::path(folder) / "data").string()};
    for (const std::string& path : content)
        words.insert(words.end(), {"--content", path});
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const double start = Measure::WallSeconds();
    const pid_t child = fork();
    if (child == 0)
    {
        // The dummy display saves each frame in the working folder.
        if (chdir(frames.c_str()) == 0 && setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 &&
            setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 1) == 0)
            execv(game.c_str(), arguments.data());
        _exit(127);
    }
    const bool shown = child > 0 && AwaitFile(watch);
    const double end = Measure::WallSeconds();
    close(watch);
    if (child > 0)
    {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    std::filesystem::remove_all(frames);
    if (!shown)
        Log::Error("{} showed no frame within {} s", game, patienceMs / 1000);
    return shown ? std::optional(1000 * (end - start)) : std::nullopt;
}
