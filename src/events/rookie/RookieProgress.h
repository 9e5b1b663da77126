#pragma once

#include <string>

struct RookieMissionEntity;

/// How far the player is with one day's mission.
struct RookieProgress
{
    static constexpr int LastDay = 6;

    RookieProgress(const RookieMissionEntity& mission, int day);

    static bool IsSetOn(const RookieMissionEntity& mission, int day);
    /// Whether the day is open and has a finished mission that is not yet claimed.
    static bool IsClaimable(int day);
    static std::string Describe(const RookieMissionEntity& mission, int day);

    bool IsComplete() const { return goal > 0 && current >= goal; }

    double current = 0;
    double goal = 0;
};
