/*
 * Starts a program with posix_spawn, collects its exit status and resource usage with wait4, and
 * picks the telling lines out of a log. The flag `ended` records that the process has been reaped;
 * polling, waiting, killing and destruction go by it, so that the pid is neither waited for nor
 * signalled again. Status and usage mean something only once it is set.
 */
#include "script/Child.h"

#include "script/ScriptError.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

Child::Child(const std::vector<std::string>& command, const std::vector<std::string>& variables,
             const std::filesystem::path& folder, const std::filesystem::path& log)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // The caller's variables stand before the inherited ones, because getenv in glibc takes the
    // first match when a name occurs twice.
    std::vector<std::string> inherited(variables);
    for (char** variable = environ; *variable; ++variable)
        inherited.emplace_back(*variable);
    // The pointers are taken only now that `inherited` is complete, since its growth would move
    // the strings.
    std::vector<char*> environment;
    for (std::string& variable : inherited)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order, so a relative log path is resolved inside `folder`,
    // and stderr joins a stdout that already goes to the log.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (failure != 0)
        throw ScriptError(fmt::format("cannot start {}: {}", command[0], std::strerror(failure)));
}

Child::~Child()
{
    if (!ended)
        Kill();
}

bool Child::HasEnded()
{
    if (!ended && wait4(pid, &status, WNOHANG, &usage) == pid)
        ended = true;
    return ended;
}

bool Child::WaitOrKill(double seconds)
{
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(2)))
        if (HasEnded())
            return false;
    Kill();
    return true;
}

void Child::Kill()
{
    if (ended)
        return;
    kill(pid, SIGKILL);
    // The blocking wait reaps the child, which would otherwise stay a zombie, and fills in status
    // and usage.
    wait4(pid, &status, 0, &usage);
    ended = true;
}

std::vector<std::string> ProblemsIn(const std::filesystem::path& log)
{
    std::vector<std::string> problems;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("error:") || line.starts_with("warning:") || line.starts_with("fatal:") ||
            line.starts_with("bistro:") || line.find("Sanitizer") != line.npos ||
            line.find("runtime error:") != line.npos)
            problems.push_back(line);
    return problems;
}
