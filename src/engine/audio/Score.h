#pragma once

#include <string_view>
#include <vector>

/// A timbre: a few sine waves that each die away at their own pace.
struct Instrument
{
    struct Partial
    {
        /// Times the note's frequency.
        float ratio = 1;
        float level = 1;
        /// The seconds in which it falls to about a third.
        float decay = 1;
        /// Above zero, hiss in a band of that many octaves around the frequency, in place of the sine.
        float width = 0;
    };

    /// Seconds to swell, and to fade once the note has ended.
    float attack = 0;
    float release = 0;
    std::vector<Partial> partials;
};

/// A piece of sound as notes; docs/content.md says how one is written. Times are in seconds.
struct Score
{
    struct Note
    {
        /// In semitones; middle C is 60.
        int pitch = 0;
        double start = 0;
        double length = 0;
    };

    struct Voice
    {
        Instrument instrument;
        float volume = 1;
        /// From -1, left, to 1, right.
        float pan = 0;
        std::vector<Note> notes;
    };

    /// Reads a content file. Throws a `ContentError` that names file and line.
    static Score Load(std::string_view path);

    std::vector<Voice> voices;
    double length = 0;
    /// What rings on past the end sounds over the beginning, so that the seam is not heard.
    bool loop = false;
    /// The level of the loudest sample of the first take, from 0 to 1; the other takes have its gain.
    float peak = 0;
    float echo = 0;
    double echoDelay = 0;
    /// Above zero, the most one-shots of it that a channel starts within `spacing` seconds of real time. A sound that
    /// the floor makes again and again would otherwise blur into noise, such as a chop from every board of a busy
    /// kitchen.
    int repeats = 0;
    double spacing = 0;
    /// How many takes are rendered of it. Each is a little higher or lower and has its own hiss, and a start picks
    /// one at random, so that a sound heard many times a minute never sounds twice the same.
    int takes = 1;
    /// Semitones between the lowest take and the highest.
    float detune = 0;
    /// The most seconds by which a one-shot starts late, at random: the floor's sounds come from clips that loop in
    /// step, and would otherwise beat a rhythm of their own against the music.
    double jitter = 0;
};
