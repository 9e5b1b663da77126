#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

/// Another program, run in a folder of its own with its output in a file, for the verbs that must survive what the
/// game does to itself: an abort, a hang, a kill.
class Child
{
public:
    /// Starts `command` in `folder` with `variables` added to the environment, writing both outputs to `log`.
    Child(const std::vector<std::string>& command, const std::vector<std::string>& variables,
          const std::filesystem::path& folder, const std::filesystem::path& log);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Whether it has ended; then `Status` and `Usage` tell how.
    bool HasEnded();
    /// Waits for its end, or kills it once `seconds` have passed. Tells whether the kill came first.
    bool WaitOrKill(double seconds);
    void Kill();

    int Status() const { return status; }
    /// The most memory that it held, in kilobytes.
    long PeakKilobytes() const { return usage.ru_maxrss; }

private:
    pid_t pid = 0;
    bool ended = false;
    int status = 0;
    rusage usage{};
};

/// The lines of a log that say something went wrong: errors, warnings, and the game's last words.
std::vector<std::string> ProblemsIn(const std::filesystem::path& log);
