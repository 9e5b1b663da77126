/*
 * Times a launch by starting the game as a child process and waiting for inotify to report the
 * first picture in the folder that the dummy display writes to. Arguments and environment are
 * built before the fork, and the watch is set before it too, so that no early frame is missed.
 * Afterwards the game is stopped if it still runs, and the frames are removed.
 */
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
constexpr int pollMs = 5;

/// Waits for a file to be made in the watched folder, while the game runs. Says whether the game ended instead, after
/// which it must not be signalled.
bool AwaitFile(int watch, pid_t game, bool& ended)
{
    pollfd ready{.fd = watch, .events = POLLIN, .revents = 0};
    for (int waited = 0; waited < patienceMs; waited += pollMs)
    {
        if (poll(&ready, 1, pollMs) == 1)
            return true;
        // WNOHANG returns 0 while the game runs. Getting its pid back means that it has ended and
        // has been reaped here.
        if (waitpid(game, nullptr, WNOHANG) == game)
        {
            ended = true;
            return false;
        }
    }
    return false;
}

/// Ours, with the dummy display that saves each frame, and no sound.
std::vector<std::string> Environment()
{
    std::vector<std::string> variables{"SDL_VIDEODRIVER=dummy", "SDL_VIDEO_DUMMY_SAVE_FRAMES=1",
                                       "SDL_AUDIODRIVER=dummy"};
    // Settings for SDL from the caller's environment are dropped, so that none can contradict the
    // three above.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("SDL_"))
            variables.emplace_back(*variable);
    return variables;
}

// The result points into `words`, which must outlive it and stay unchanged. The closing null marks
// the end for execve.
std::vector<char*> Pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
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
        if (watch >= 0)
            close(watch);
        return {};
    }

    std::vector<std::string> words{game, "--data-dir", (std::filesystem::path(folder) / "data").string()};
    for (const std::string& path : content)
        words.insert(words.end(), {"--content", path});
    const std::vector<char*> arguments = Pointers(words);
    std::vector<std::string> variables = Environment();
    const std::vector<char*> environment = Pointers(variables);

    const double start = Measure::WallSeconds();
    const pid_t child = fork();
    if (child == 0)
    {
        // The dummy display saves its frames in the working folder.
        if (chdir(frames.c_str()) == 0)
            execve(game.c_str(), arguments.data(), environment.data());
        // If the folder or the program cannot be used, the child must end here, or it would go on
        // as a second bench.
        _exit(127);
    }
    bool ended = false;
    const bool shown = child > 0 && AwaitFile(watch, child, ended);
    const double end = Measure::WallSeconds();
    close(watch);
    // Once reaped, the pid may belong to another process. A failed fork gives -1, and kill would
    // take that as every process it may signal.
    if (child > 0 && !ended && kill(child, SIGTERM) == 0)
        waitpid(child, nullptr, 0);
    std::filesystem::remove_all(frames);
    if (!shown)
        Log::Error("{} ended or showed no frame within {} s", game, patienceMs / 1000);
    return shown ? std::optional(1000 * (end - start)) : std::nullopt;
}
