#pragma once

#include <memory>

/// How fast an actor does one kind of work.
struct SpeedData
{
    /// Whether the bars that count with it move.
    bool Running = true;
    float Value = 1;
};

/// A bar shares its worker's speed, so that a change or a pause acts on it at once.
using SharedSpeed = std::shared_ptr<SpeedData>;
