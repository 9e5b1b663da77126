#pragma once

#include "app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Object.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

/// What the loudspeaker is asked to play from the moment that one is made, rendered afterwards as the game's mixer
/// plays it: the same tracks, channel volumes and clipping at full scale. It needs no loudspeaker.
class Earwitness
{
public:
    Earwitness();

    /// A stretch of what was heard, `from` and `to` in seconds of real time since this was made.
    struct Stretch
    {
        /// Left and right samples in turn: everything, the sound effects alone, the music alone.
        std::vector<std::int16_t> mix;
        std::vector<std::int16_t> effects;
        std::vector<std::int16_t> music;
        /// When each sound effect started, by name, in seconds from the stretch's beginning.
        std::map<std::string, std::vector<double>> starts;
    };

    Stretch Render(double from, double to) const;
    double Now() const;

private:
    struct Timed
    {
        double time = 0;
        AudioDevice::Request request;
    };

    Object owner;
    double start = 0;
    std::vector<Timed> requests;
};

/// What a stretch of play measures. Levels are in LUFS, peaks in dB of full scale.
struct MixFigures
{
    struct Sound
    {
        int count = 0;
        /// The share of its intervals that lie within 20 ms of the interval before: a sound that beats a rhythm.
        double locked = 0;
    };

    std::map<std::string, Sound> sounds;
    double integrated = 0;
    double truePeak = 0;
    double effects = 0;
    double music = 0;
    /// The effects' level minus the music's, over stretches of three seconds, every second.
    std::vector<double> effectsOverMusic;

    /// Of `effectsOverMusic`, with `share` from 0 to 1.
    double Percentile(double share) const;
    /// What the stretch misses of the mix's goals, a line each; empty when it meets them all.
    std::vector<std::string> Missed() const;
};

MixFigures MeasureMix(const Earwitness::Stretch& heard);

/// How far the player has built up the floor that is heard.
struct Floor
{
    /// Every station open at this level, or at its highest where that is lower.
    int stationLevel = std::numeric_limits<int>::max();
    /// Every hand at the highest level that a merge reaches, rather than as hired.
    bool raisedStaff = true;
};

/// Soon after it is built up: the stations at level 25 and the staff as hired.
inline constexpr Floor earlyFloor{25, false};
/// The busiest that a player makes it: every station and every hand at its highest level.
inline constexpr Floor lateFloor{};

struct ListenOptions
{
    std::string level = "Zone3_6";
    bool early = false;
    double seconds = 60;
    /// Where the mix goes as a WAV file, if anywhere.
    std::string wav;
};

class Driver;

/// A level with every upgrade bought and every hand hired, built up as far as `floor` says, heard for `seconds` once
/// its floor has filled.
Earwitness::Stretch HearBusyFloor(Driver& game, std::string_view level, Floor floor, double seconds);

/// Plays a busy stretch of a level, and prints how many times each sound started, and how loud the mix is. It logs an
/// error for each goal of the mix that the stretch misses.
void RunListen(const AppSetup& setup, DateTime now, const ListenOptions& options);
