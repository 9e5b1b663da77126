#pragma once

#include "app/App.h"
#include "kill/FilteredFolder.h"

#include <atomic>

/// A data folder that stops taking writes after a given number of record writes, as a game that was killed there
/// would. The game is not told: every write seems to succeed. The save's writer thread asks it while the test sets it.
class CutFolder : public FilteredFolder
{
public:
    using FilteredFolder::FilteredFolder;

    /// Lets `records` more record writes through, and nothing after them.
    void CutAfter(int records)
    {
        left = records;
        dropped = 0;
    }
    /// Takes every write again.
    void Heal() { left = -1; }
    /// Writes that were lost since the last `CutAfter`.
    int Dropped() const { return dropped; }

protected:
    bool Takes(std::string_view path) override
    {
        if (left < 0)
            return true;
        if (left == 0)
        {
            ++dropped;
            return false;
        }
        if (path.starts_with("Save/"))
            --left;
        return true;
    }

private:
    std::atomic<int> left = -1;
    std::atomic<int> dropped = 0;
};

/// The setup, with its folder behind a cut.
inline AppSetup WithCutFolder(AppSetup setup)
{
    setup.data = std::make_shared<CutFolder>(setup.data);
    return setup;
}
