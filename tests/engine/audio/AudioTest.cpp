/*
 * Measures rendered sound and checks it against figures worked out by hand or against SoundGoals,
 * then checks how a channel starts and limits sounds. Tone makes the known signals that prove the
 * meter; later tests rely on the meter to judge what Synthesizer renders from a Score, take by
 * take. The last tests listen to a channel's played event or the device's requested event while
 * RunFor moves time on. Samples are 16 bit and interleaved, two to a frame, which the index
 * arithmetic depends on.
 */
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/time/GameTime.h"
#include "platform/Random.h"
#include "sound/SoundGoals.h"
#include "sound/SoundMeter.h"
#include "support/EngineTest.h"

#include <numbers>

using AudioTest = EngineTest;

namespace
{
/// `level` of full scale at `frequency` for `seconds`, faded in and out over 10 ms, on both sides.
std::vector<std::int16_t> Tone(double level = 0.5, double frequency = 1000, double seconds = 1, double phase = 0)
{
    const auto frames = static_cast<int>(seconds * Synthesizer::sampleRate);
    constexpr int fade = Synthesizer::sampleRate / 100;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i)
    {
        // Whichever is least wins: the full level, the ramp up or the ramp down. The first and the
        // last frame come out at 0, so the tone has no step at either end, and tones can be joined
        // without a click.
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
        const auto sample =
            static_cast<std::int16_t>(32767 * level * envelope *
                                      std::sin(2 * std::numbers::pi * frequency * i / Synthesizer::sampleRate + phase));
        samples.insert(samples.end(), {sample, sample});
    }
    return samples;
}

// Plays second after first; it does not mix them. first comes by value, so the caller's samples
// stay as they were.
std::vector<std::int16_t> operator+(std::vector<std::int16_t> first, const std::vector<std::int16_t>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace

TEST_F(AudioTest, TheMeterReadsATonesLevelsAndCatchesWhatSpoilsIt)
{
    const SoundFigures clean = Measure(Tone(), false);
    EXPECT_NEAR(clean.seconds, 1, 1e-3);
    // Half of full scale is 20 log10(0.5) = -6.02 dB, and a sine's rms lies 3.01 dB under its
    // peak. Both sides carry the tone and their power adds, which brings the loudness back to
    // about -6.
    EXPECT_NEAR(clean.peak, -6.02, 0.05);
    EXPECT_NEAR(clean.rms, -9.03, 0.1);
    EXPECT_NEAR(clean.loudness, -6.0, 0.3);
    EXPECT_NEAR(clean.integrated, -6.0, 0.2);
    EXPECT_NEAR(clean.truePeak, -6.02, 0.05);
    EXPECT_NEAR(clean.centroid, 1000, 30);
    EXPECT_LT(clean.presence, 1e-3);
    EXPECT_GT(clean.small, 0.999);
    EXPECT_LT(clean.click, 3);
    EXPECT_LT(clean.edge, 1e-3);
    EXPECT_LT(clean.dc, 1e-4);
    EXPECT_LT(clean.shrill, 1e-3);

    struct Fault
    {
        const char* name;
        std::function<void(std::vector<std::int16_t>&)> spoil;
        std::function<bool(const SoundFigures&)> caught;
    };
    // Each spoils a fresh tone, so no fault hides behind another. The offset, for one, adds 1000
    // of 32767, about 0.03, over the 0.02 that its check asks for.
    const std::vector<Fault> faults{
        {"a step in the middle",
         [](auto& samples) {
             std::for_each(samples.begin() + 40000, samples.end(), [](auto& x) { x = x / 2 + 3000; });
         },
         [](const SoundFigures& figures) { return figures.click > 8; }},
        {"a cut-off end", [](auto& samples) { samples.resize(samples.size() - 2 * 100); },
         [](const SoundFigures& figures) { return figures.edge > 0.1 && figures.click > 8; }},
        {"an offset", [](auto& samples) { std::ranges::for_each(samples, [](auto& x) { x = x / 2 + 1000; }); },
         [](const SoundFigures& figures) { return figures.dc > 0.02; }},
        {"a hiss",
         [](auto& samples) {
             // n / 2 counts frames, so both sides get the same sign and it flips from frame to
             // frame, the fastest wave the samples can hold. The tone peaks near 16383, so adding
             // 3000 does not overflow.
             std::ranges::for_each(samples, [n = 0](auto& x) mutable { x += n++ / 2 % 2 ? 3000 : -3000; });
         },
         [](const SoundFigures& figures) { return figures.shrill > 0.03; }},
    };
    for (const Fault& fault : faults)
    {
        std::vector<std::int16_t> samples = Tone();
        fault.spoil(samples);
        EXPECT_TRUE(fault.caught(Measure(samples, false))) << fault.name;
    }
}

TEST_F(AudioTest, TheMeterGatesOutSilenceAndQuietTailsAndFindsThePeakBetweenSamples)
{
    struct Case
    {
        const char* what;
        std::vector<std::int16_t> samples;
        double integrated;
    };
    // The tone alone reads -6.0. Three blocks run over its end, a quarter, a half and three quarters of them silent;
    // they pass the gates, and the seven within it are not alone.
    const std::vector<Case> cases{
        {"a tone and silence", Tone() + Tone(0, 1000, 3), -6.76},
        // 40 dB under the tone: below the relative gate, so it does not pull the figure down further.
        {"a tone and a quiet tail", Tone() + Tone(0.005, 1000, 1), -6.76},
        // 6 dB under the tone: it counts, block by block.
        {"a tone and a softer one", Tone() + Tone(0.25, 1000, 1), -8.04},
        // Half a block of it, less its fades.
        {"a sound shorter than a block, heard with silence after it", Tone(0.5, 1000, 0.2), -9.3},
    };
    // The first figure: seven full blocks and three with 3/4, 1/2 and 1/4 of the power average 8.5
    // / 10, or 0.7 dB under the tone; the fades take the rest. With the softer tone, at a quarter
    // of the power, 17 blocks average 10.625 / 17 = 0.625, or 2 dB under.
    for (const Case& test : cases)
        EXPECT_NEAR(Measure(test.samples, false).integrated, test.integrated, 0.1) << test.what;

    // A quarter of the sample rate, sampled between its crests: the samples reach 71% of the wave.
    const SoundFigures between = Measure(Tone(0.5, Synthesizer::sampleRate / 4.0, 1, std::numbers::pi / 4), false);
    // At phase pi / 4 the samples fall at 0.707 of the crest, 3 dB below it, so the true peak has
    // to be found between them.
    EXPECT_NEAR(between.peak, -9.03, 0.1);
    EXPECT_NEAR(between.truePeak, -6.02, 0.2);
}

TEST_F(AudioTest, EveryTakeOfEverySoundIsShortSoftCleanAndAsLoudAsTheOthers)
{
    ASSERT_GE(AudioClip::All().size(), 18u);
    int effects = 0;
    for (const std::string& path : AudioClip::All())
    {
        const AudioClip clip = AudioClip::Load(path);
        const Score& score = clip.GetScore();
        const bool music = path.starts_with("Audios/Music/");
        effects += !music;
        EXPECT_EQ(score.loop, music) << path;
        std::vector<SoundFigures> takes;
        for (int take = 0; take < score.takes; ++take)
        {
            takes.push_back(Measure(Synthesizer::Render(score, take), score.loop));
            EXPECT_NEAR(takes.back().seconds, clip.Length(), 1e-3) << path << " take " << take;
        }
        EXPECT_THAT(SoundGoals::Missed(path, takes), testing::IsEmpty());
    }
    EXPECT_GE(effects, 16);
    // A path with no sound gives a clip that tests false, and does not throw.
    EXPECT_FALSE(AudioClip::Load("Audios/Sound/Nothing"));
}

TEST_F(AudioTest, TheGoalsNameEachTakeThatMissesThem)
{
    const SoundFigures fine{
        .seconds = 0.3, .integrated = -27, .truePeak = -12, .centroid = 1500, .presence = 0.2, .small = 0.9};
    const auto with = [&](auto change) {
        SoundFigures figures = fine;
        change(figures);
        return figures;
    };
    struct Case
    {
        const char* path;
        std::vector<SoundFigures> takes;
        std::vector<std::string> missed;
    };
    // Takes are numbered from 0. -26.1 less -27.3 is the 1.2 LU of the second case; take 0, at
    // -27, lies between the two and is not named.
    const std::vector<Case> cases{
        {"Audios/Sound/Sizzle", {fine, fine, fine}, {}},
        // Each alone is within the band, but one stands out from its siblings.
        {"Audios/Sound/Sizzle",
         {fine, with([](auto& f) { f.integrated = -27.3; }), with([](auto& f) { f.integrated = -26.1; })},
         {"Audios/Sound/Sizzle: take 2 is 1.2 LU louder than take 1, over 0.5"}},
        {"Audios/Sound/Sizzle",
         {fine, with([](auto& f) { f.presence = 0.403; })},
         {"Audios/Sound/Sizzle take 1: presence 0.403, not under 0.4 for a floor sound"}},
        // A reward may sit where the ear hears best; it comes seldom.
        {"Audios/Sound/Merge", {with([](auto& f) { f.presence = 0.403, f.integrated = -20; })}, {}},
        {"Audios/Sound/Chop",
         {fine, with([](auto& f) { f.truePeak = -5; }), fine},
         {"Audios/Sound/Chop take 1: true-peak -5, over -6 dBTP"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SoundGoals::Missed(test.path, test.takes), test.missed) << test.path;
}

TEST_F(AudioTest, TheSoundsThatComeOftenAreShortDarkAndVaried)
{
    const auto measure = [](std::string_view name, int take = 0) {
        const AudioClip clip = AudioClip::Load(fmt::format("Audios/Sound/{}", name));
        return Measure(Synthesizer::Render(clip.GetScore(), take), false);
    };
    EXPECT_LE(measure("Tip").seconds, 0.5);
    for (const std::string& name : SoundGoals::FloorSounds())
    {
        const Score& score = AudioClip::Load("Audios/Sound/" + name).GetScore();
        EXPECT_GE(score.takes, 3) << name;
        EXPECT_GT(score.detune, 0) << name;
        EXPECT_NE(measure(name, 0).centroid, measure(name, score.takes - 1).centroid) << name;
    }
}

TEST_F(AudioTest, EachRewardHasAFigureOfItsOwn)
{
    // The fanfare is what the player waits for.
    for (const Score::Voice& voice : AudioClip::Load("Audios/Sound/Renovate").GetScore().voices)
        EXPECT_LE(voice.notes.front().start, 0.3);

    // So that the ear tells what happened, no two move alike: no voice of one has four notes in a row that step as
    // four of a voice of the other do, in any key.
    const std::vector<std::string> rewards{"Merge",      "Upgrade_B", "Renovate", "Unlock_Machine",
                                           "Chest_Open", "Gift_Open", "Skill",    "Card"};
    const auto steps = [](const std::string& name) {
        std::vector<std::vector<int>> voices;
        for (const Score::Voice& voice : AudioClip::Load("Audios/Sound/" + name).GetScore().voices)
        {
            // The score belongs to the clip, so a copy is sorted. Notes that start together go by
            // pitch, which gives a chord one fixed order of steps.
            std::vector<Score::Note> notes = voice.notes;
            std::ranges::sort(notes, {}, [](const Score::Note& note) { return std::pair(note.start, note.pitch); });
            std::vector<int>& intervals = voices.emplace_back();
            // Steps between neighbours leave the key out: 60 64 67 and 62 66 69 both give 4 3. A
            // voice of one note or none yields an empty list, as i starts at 1.
            for (size_t i = 1; i < notes.size(); ++i)
                intervals.push_back(notes[i].pitch - notes[i - 1].pitch);
        }
        return voices;
    };
    // Tries each pair of starting points and counts how far the two lists agree from there. For 4
    // 3 5 and 1 4 3 the longest run is 2.
    const auto longestRun = [](const std::vector<int>& first, const std::vector<int>& second) {
        size_t longest = 0;
        for (size_t i = 0; i < first.size(); ++i)
            for (size_t j = 0; j < second.size(); ++j)
            {
                size_t run = 0;
                while (i + run < first.size() && j + run < second.size() && first[i + run] == second[j + run])
                    ++run;
                longest = std::max(longest, run);
            }
        return longest;
    };
    // j starts after i, so each pair is compared once and no reward with itself. Three equal steps
    // would be four notes alike, hence the limit under 3.
    for (size_t i = 0; i < rewards.size(); ++i)
        for (size_t j = i + 1; j < rewards.size(); ++j)
            for (const std::vector<int>& first : steps(rewards[i]))
                for (const std::vector<int>& second : steps(rewards[j]))
                    EXPECT_LT(longestRun(first, second), 3u) << rewards[i] << " and " << rewards[j];
}

TEST_F(AudioTest, ANoteSoundsAtItsPitch)
{
    // One voice with a single partial at its defaults, so that the wave crosses zero upwards once
    // in each period. Pitch 69 is the A of 440 Hz.
    Score score{.length = 1, .peak = 0.5f};
    score.voices.push_back({.instrument = {.partials = {{}}}, .notes = {{.pitch = 69, .length = 1}}});
    const std::vector<std::int16_t> samples = Synthesizer::Render(score);
    int waves = 0;
    // i steps by two, so it reads one side alone; a wave is counted where the sample goes from 0
    // or below to above it.
    for (size_t i = 2; i < samples.size(); i += 2)
        waves += samples[i - 2] <= 0 && samples[i] > 0;
    EXPECT_EQ(waves, 440);
}

TEST_F(AudioTest, TheTakesOfAHissAreAsLoudAsEachOtherWhereverTheirPeaksFall)
{
    // Short bursts of hiss: each take's loudest sample falls where its noise happens to put it.
    Score score{.length = 0.5, .peak = 0.3f, .takes = 6};
    score.voices.push_back({.instrument = {.partials = {{.decay = 0.01f, .width = 1}}},
                            .notes = {{.pitch = 84, .length = 0.05}, {.pitch = 84, .start = 0.25, .length = 0.05}}});
    std::vector<double> levels;
    for (int take = 0; take < score.takes; ++take)
        levels.push_back(Measure(Synthesizer::Render(score, take), false).integrated);
    const auto [softest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - softest, 0.5) << fmt::format("{}", fmt::join(levels, " "));
}

TEST_F(AudioTest, ADisabledChannelIsSilentAndStartsAfreshWhenEnabled)
{
    // Must be set before Open: the dummy driver of SDL lets the device open on a machine without
    // sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::S()->Open();
    auto* channel = Build(R"(<AudioChannel clip="Audios/Sound/Taper" loop="true"/>)")->Get<AudioChannel>();
    std::vector<std::string> heard;
    channel->played.AddListener({channel, [&](const AudioClip& clip) { heard.push_back(clip.Path()); }});
    const AudioClip click = AudioClip::Load("Audios/Sound/Btn_Click");
    RunFor(2);
    EXPECT_TRUE(channel->IsPlaying());

    channel->SetEnabled(false);
    // Asked for while the channel is off, this is dropped and not kept for later: click turns up
    // once in heard, from the ask after enabling.
    channel->PlayOneShot(click);
    EXPECT_FALSE(channel->IsPlaying());

    channel->loop = false;
    channel->SetEnabled(true);
    channel->PlayOneShot(click);
    EXPECT_TRUE(channel->IsPlaying());
    RunFor(2);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_THAT(heard, testing::ElementsAre("Audios/Sound/Taper", click.Path()));
}

TEST_F(AudioTest, AChannelStartsASoundThatComesOftenOnlySoOften)
{
    auto* channel = Build("<AudioChannel/>")->Get<AudioChannel>();
    std::vector<std::string> heard;
    channel->played.AddListener({channel, [&](const AudioClip& clip) { heard.push_back(clip.Path()); }});
    const AudioClip click = AudioClip::Load("Audios/Sound/Btn_Click");
    // A sound that starts on time, and keeps its place for a fixed while.
    const AudioClip chop = AudioClip::Load("Audios/Sound/Tip");
    const Score& limit = chop.GetScore();
    ASSERT_EQ(limit.repeats, 2);
    ASSERT_EQ(limit.jitter, 0);
    // All six asks fall in the same moment. The third chop is refused, while the three clicks get
    // through, so the limit goes by the sound and not by the channel.
    for (int i = 0; i < 3; ++i)
    {
        channel->PlayOneShot(chop);
        channel->PlayOneShot(click);
    }
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 2);
    EXPECT_EQ(std::ranges::count(heard, click.Path()), 3);
    // A tenth of a second short of the spacing the sound is still refused; 0.2 later it is a tenth
    // past it. The refused ask in between does not start the wait anew.
    RunFor(static_cast<float>(limit.spacing) - 0.1f);
    channel->PlayOneShot(chop);
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 2);
    RunFor(0.2f);
    channel->PlayOneShot(chop);
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 3);
}

TEST_F(AudioTest, AFloorSoundStartsAnyTakeALittleLateAndTheSameWayForTheSameSeed)
{
    auto* channel = Build("<AudioChannel/>")->Get<AudioChannel>();
    const AudioClip sizzle = AudioClip::Load("Audios/Sound/Sizzle");
    const Score& score = sizzle.GetScore();
    ASSERT_GT(score.jitter, 0);
    const auto listen = [&] {
        Random::Seed(7);
        std::vector<std::pair<int, double>> starts;
        // Declared after starts, so it goes first, and the listener tied to it does not outlive
        // what it writes to.
        const Object owner;
        AudioDevice::S()->requested.AddListener({&owner, [&](const AudioDevice::Request& request) {
                                                     starts.emplace_back(request.take, GameTime::RealNow());
                                                 }});
        for (int i = 0; i < 12; ++i)
        {
            const double asked = GameTime::RealNow();
            channel->PlayOneShot(sizzle);
            RunFor(static_cast<float>(score.spacing * 1.6));
            EXPECT_EQ(starts.size(), static_cast<size_t>(i + 1));
            // EXPECT_EQ does not end the test, so this check keeps back() from an empty list and
            // from an older start.
            if (starts.size() == static_cast<size_t>(i + 1))
            {
                EXPECT_GE(starts.back().second, asked);
                EXPECT_LE(starts.back().second, asked + score.jitter + 0.05);
                // Keeps the delay in place of the time, as the second run happens later and could
                // not match otherwise.
                starts.back().second -= asked;
            }
        }
        return starts;
    };
    const auto first = listen();
    std::set<int> takes;
    std::set<double> delays;
    for (const auto& [take, delay] : first)
    {
        takes.insert(take);
        // Rounds to whole frames, so 0.05 s becomes 3 and tiny differences in the clock do not
        // count as other delays.
        delays.insert(std::round(delay * 60));
    }
    EXPECT_GE(takes.size(), 3u);
    EXPECT_GE(delays.size(), 4u);
    EXPECT_EQ(listen(), first);
}
