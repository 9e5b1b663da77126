#pragma once

#include "platform/Enum.h"

#include <vector>

struct LevelEntity;

NAMED_ENUM(MergeType, None, Normal);

/// Why a merge was refused.
struct ConditionMergeHumanData
{
    static constexpr int AllOpen = -1;

    /// The dish whose station is to be opened next.
    int IdMachine = AllOpen;
    /// Of the refused worker, counted from 0.
    int Level = 0;
};

/// How far workers may be merged. Each station raises the cap, once those that allow less are open too.
class MergeCap
{
public:
    MergeCap() = default;
    explicit MergeCap(const LevelEntity& level);

    void Open(int dish);
    bool Allows(int level) const { return level < max; }
    int NextToOpen() const;

private:
    struct Station
    {
        int dish = 0;
        int merge = 0;
        bool open = false;
    };

    /// By rising `merge`.
    std::vector<Station> machines;
    int max = 0;
};
