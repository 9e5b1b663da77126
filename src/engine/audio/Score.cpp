/*
 * Reads a score from XML and turns its voices into notes with a start and a length in seconds.
 * `Load` checks the settings of the whole score first, then takes each voice: it finds the
 * instrument in the shared instruments file and lets a `StepReader` walk through the words, going
 * into phrases as they are named. Mistakes are reported through `Fail` on the element concerned.
 * The longest voice sets the length of the score.
 */
#include "engine/audio/Score.h"

#include "engine/markup/Xml.h"

namespace
{
constexpr int beatsPerBar = 4;
// There is no record of the phrases being read; one that contains itself is noticed only by going
// deeper than this.
constexpr int deepestPhrase = 8;
/// Every take is rendered when the game starts.
constexpr int maxTakes = 8;
/// Later than this, a sound no longer belongs to what the player saw.
constexpr double maxJitter = 0.25;

const XmlElement* FindChild(const XmlElement& parent, std::string_view name, std::string_view id)
{
    for (const XmlElement& child : parent.children)
        if (child.name == name && child.Get<std::string>("id") == id)
            return &child;
    return nullptr;
}

Instrument ReadInstrument(const XmlElement& element)
{
    element.AllowOnly({"id", "attack", "release"});
    Instrument instrument{element.Require<float>("attack"), element.Require<float>("release")};
    for (const XmlElement& partial : element.children)
    {
        partial.AllowOnly({"ratio", "level", "decay", "width"});
        instrument.partials.push_back({partial.Get("ratio", 1.0f), partial.Get("level", 1.0f),
                                       partial.Require<float>("decay"), partial.Get<float>("width")});
    }
    return instrument;
}

/// "C4", "F#5", "Bb2".
std::optional<int> ParsePitch(std::string_view name)
{
    // A letter's place in this string is its distance from C in semitones, the blanks being the
    // black keys: C is 0, F is 5, A is 9.
    constexpr std::string_view semitones = "C D EF G A B";
    const size_t letter = name.empty() ? std::string_view::npos : semitones.find(name.front());
    if (letter == std::string_view::npos || name.size() < 2)
        return std::nullopt;
    // Gives 1 for a sharp, -1 for a flat and 0 for neither; in the last case the octave begins
    // right after the letter.
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    int octave = 0;
    if (!ParseValue(name.substr(accidental ? 2 : 1), octave))
        return std::nullopt;
    // These are MIDI note numbers: "C4" is 12 * 5 + 0 = 60, "F#5" is 12 * 6 + 5 + 1 = 78, and
    // "Bb2" is 12 * 3 + 11 - 1 = 46.
    return 12 * (octave + 1) + static_cast<int>(letter) + accidental;
}

/// Turns the steps of one voice into notes.
struct StepReader
{
    const XmlElement& score;
    int stepsPerBeat;
    double stepSeconds;
    /// The share of a step by which every second one comes late.
    double swing;

    std::vector<Score::Note> notes;
    int step = 0;
    /// The notes from this one on are still sounding.
    size_t held = 0;

    // Odd steps are shifted, even ones are not. With steps of 0.25 s and a swing of 0.2, step 2
    // falls at 0.5 s and step 3 at 3.2 * 0.25 = 0.8 s.
    double Now() const { return (step + step % 2 * swing) * stepSeconds; }

    void Read(const XmlElement& element, int depth = 0)
    {
        if (depth > deepestPhrase)
            element.Fail("a phrase contains itself");
        for (std::string_view word : Words(element.text))
        {
            // Phrases are looked up first, so a phrase with the name of a note hides that note.
            // The step count runs on through a phrase, and bar lines inside it are checked against
            // the position in the whole voice.
            if (const XmlElement* phrase = FindChild(score, "Phrase", word))
                Read(*phrase, depth + 1);
            else if (word != "|")
                Step(element, word);
            else if (step % (stepsPerBeat * beatsPerBar) != 0)
                element.Fail(fmt::format("a bar line stands in the middle of a bar, after step {}", step));
        }
    }

    void Step(const XmlElement& element, std::string_view word)
    {
        // Any word but "-" ends the notes before it. A rest then adds none, which leaves nothing
        // held.
        if (word != "-")
            held = notes.size();
        if (word != "-" && word != ".")
            for (std::string_view name : Split(word, '+'))
            {
                const std::optional<int> pitch = ParsePitch(name);
                if (!pitch)
                    element.Fail(fmt::format("\"{}\" is neither a note nor a phrase", name));
                notes.push_back({*pitch, Now()});
            }
        // The step must be counted first, so that `Now` is the end of this step. With steps of
        // 0.25 s and no swing, "C4 - ." gives the note a length of 0.25 s, then 0.5 s, and the
        // rest no longer extends it. The notes of a chord such as "C4+E4" grow together.
        ++step;
        for (Score::Note& note : std::span(notes).subspan(held))
            note.length = Now() - note.start;
    }
};
} // namespace

Score Score::Load(std::string_view path)
{
    const XmlElement instruments = LoadXml("audio/instruments.xml");
    const XmlElement top = LoadXml(path);
    top.AllowOnly({"tempo", "loop", "peak", "swing", "echo", "repeats", "spacing", "takes", "detune", "jitter"});
    // Seconds per beat: a tempo of 120 gives 0.5.
    const double beat = 60 / top.Require<double>("tempo");
    Score score{.loop = top.Get<bool>("loop"),
                .peak = top.Require<float>("peak"),
                .echo = top.Get<float>("echo"),
                .echoDelay = beat,
                .repeats = top.Get<int>("repeats"),
                .spacing = top.Get<double>("spacing"),
                .takes = top.Get("takes", 1),
                .detune = top.Get<float>("detune"),
                .jitter = top.Get<double>("jitter")};
    if (score.takes < 1 || score.takes > maxTakes)
        top.Fail(fmt::format("a score has from 1 to {} takes", maxTakes));
    // Written as a negated range so that NaN fails too.
    if (!(score.jitter >= 0 && score.jitter <= maxJitter))
        top.Fail(fmt::format("a start comes at most {} s late", maxJitter));
    // A tempo of 0 makes `beat` infinite and a negative one makes it negative; both stop here,
    // before any note is timed.
    if (!std::isfinite(beat) || beat <= 0)
        top.Fail("the tempo must be above zero");

    for (const XmlElement& element : top.children)
    {
        // Phrases are read only where a voice names them.
        if (element.name == "Phrase")
            continue;
        element.AllowOnly({"instrument", "steps", "volume", "pan"});
        const auto name = element.Require<std::string>("instrument");
        const XmlElement* instrument = FindChild(instruments, "Instrument", name);
        if (!instrument)
            element.Fail(fmt::format("unknown instrument \"{}\"", name));
        // At least one step, since the beat is divided by this number.
        const int steps = std::max(1, element.Get("steps", 2));
        // Swing counts only at two steps per beat, where the odd steps are the off-beats; other
        // voices of the same score stay straight.
        StepReader reader{top, steps, beat / steps, steps == 2 ? top.Get<double>("swing") : 0};
        reader.Read(element);

        const Voice& voice = score.voices.emplace_back(Voice{ReadInstrument(*instrument), element.Get("volume", 1.0f),
                                                             element.Get<float>("pan"), std::move(reader.notes)});
        // Moving the notes out leaves the step count intact, so `Now` still gives the end of the
        // voice. A score played once gets the release on top, so its last note can fade; a loop
        // must end exactly on its last step to repeat in time.
        const double end = reader.Now() + (score.loop ? 0 : voice.instrument.release);
        // The first voice has nothing to be compared with. The small tolerance allows for
        // rounding, as voices may divide the beat differently.
        if (score.loop && score.length > 0 && std::abs(end - score.length) > 1e-6)
            element.Fail("the voices of a loop must be equally long");
        score.length = std::max(score.length, end);
    }
    // A loop whose voices hold no steps ends up here with a length of 0.
    if (score.length < 0.01)
        top.Fail("the score is empty");
    return score;
}
