#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Driver;
class Machines;
class Node;
class UIView;
class Worker;

/// A sensible player. It may read the game's state to decide, but it acts only by touch. It buys no packs, spends no
/// diamonds and watches no videos beyond what a tutorial demands.
class Bot
{
public:
    explicit Bot(Driver& game) : game(game) {}

    /// Does one thing, or waits a moment. Throws a `ScriptError` when it has got nowhere for a long time.
    void Step();
    void PlayFor(double seconds);
    /// The longest stretch in which nothing was affordable, in seconds, since the last call.
    double TakeLongestDrought() { return std::exchange(longestDrought, 0); }

private:
    void WatchProgress();
    bool FollowHand();
    bool DismissScreen();
    bool Renovate();
    bool Buy();
    void Invest(Ref<Machines> station);
    bool TendStaff();
    bool Merge(Ref<Worker> worker, Ref<Worker> partner);
    bool TapAny(std::string_view selector);
    /// Whether a tutorial or a popup has cut in.
    static bool IsInterrupted();

    Driver& game;
    int dismissals = 0;
    /// Merging at this level was refused while this many stations were open.
    std::pair<int, int> refusedMerge{-1, -1};
    /// Said of the last drag to merge when it neither merged nor was refused.
    std::string fruitlessMerge;

    std::string lastProgress;
    double lastProgressAt = 0;
    double lastAffordableAt = 0;
    double longestDrought = 0;
};

/// Hears of each level as the bot leaves it, with its minutes of play.
using LevelDone = std::function<void(std::string_view level, double minutes, Bot& bot)>;

/// The screens opened by class that are up, the latest first. The tutorial's overlay is none of them.
std::vector<UIView*> OpenScreens();

/// Plays on until that scene is in play, or the last level is finished when none is given.
void PlayLevels(Driver& game, std::string_view scene, const LevelDone& done = {});

/// The same, printing the minutes of each level and at last a checksum of the records.
void PlayUntil(Driver& game, std::string_view scene, bool showWaits);
