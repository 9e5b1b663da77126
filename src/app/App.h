#pragma once

#include "platform/PerRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClockSource;
class DataFolder;

/// Everything that a run takes from outside.
struct AppSetup
{
    /// Later folders lie over earlier ones.
    std::vector<std::string> content;
    std::shared_ptr<DataFolder> data;
    /// None means the machine's clocks.
    std::shared_ptr<ClockSource> clock;
    std::uint64_t seed = 0;
    /// Whether settings.json and the environment count. Tests keep to the defaults.
    bool readSettings = true;
};

/// One run of the game, from the splash to the quit. Whoever owns it supplies the frames and does the drawing.
class App
{
public:
    /// Throws a `ContentError` for a missing content folder or broken settings.
    explicit App(const AppSetup& setup);
    /// Quits: the game is paused, saved and destroyed.
    ~App();

    /// The content beside an installed game, else that of the checkout it was built from.
    static std::string DefaultContent();

    void Frame(float realDelta);
    bool IsQuitRequested() const;

private:
    static void MakeDurable();

    RunScope run;
    bool wasPaused = false;
    /// A frame ended in an exception, so the game is in no state to save anything.
    bool broken = false;
};
