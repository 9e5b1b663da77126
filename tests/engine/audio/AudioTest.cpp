#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "sound/SoundMeter.h"
#include "support/EngineTest.h"

#include <numbers>

using AudioTest = EngineTest;

namespace
{
/// Half of full scale at 1 kHz for a second, faded in and out over 10 ms, on both sides.
std::vector<std::int16_t> Tone()
{
    constexpr int frames = Synthesizer::sampleRate;
    constexpr int fade = frames / 100;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i)
    {
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
        const auto sample = static_cast<std::int16_t>(
            16384 * envelope * std::sin(2 * std::numbers::pi * 1000 * i / Synthesizer::sampleRate));
        samples.insert(samples.end(), {sample, sample});
    }
    return samples;
}
} // namespace

TEST_F(AudioTest, TheMeterReadsATonesLevelsAndCatchesWhatSpoilsIt)
{
    const SoundFigures clean = Measure(Tone(), false);
    EXPECT_NEAR(clean.seconds, 1, 1e-3);
    EXPECT_NEAR(clean.peak, -6.02, 0.05);
    EXPECT_NEAR(clean.rms, -9.03, 0.1);
    EXPECT_NEAR(clean.loudness, -6.0, 0.3);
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

TEST_F(AudioTest, EverySoundIsShortSoftCleanAndAsLoudAsTheOthers)
{
    ASSERT_GE(AudioClip::All().size(), 18u);
    int effects = 0;
    for (const std::string& path : AudioClip::All())
    {
        const AudioClip clip = AudioClip::Load(path);
        const Score& score = clip.GetScore();
        const std::vector<std::int16_t> samples = Synthesizer::Render(score);
        const SoundFigures figures = Measure(samples, score.loop);
        const bool music = path.starts_with("Audios/Music/");
        effects += !music;
        EXPECT_EQ(score.loop, music) << path;
        EXPECT_NEAR(figures.seconds, clip.Length(), 1e-3) << path;
        EXPECT_LE(figures.seconds, music ? 120 : 2) << path;
        // Room for a few sounds at once, over the music, before the mix clips.
        EXPECT_LE(figures.peak, -6) << path;
        // The music a little under the effects; the floor's sounds, which come often, a little under the rest.
        EXPECT_GE(figures.loudness, -25) << path;
        EXPECT_LE(figures.loudness, music ? -20 : -19) << path;
        EXPECT_LT(figures.edge, 1e-3) << path;
        EXPECT_LT(figures.click, 8) << path;
        EXPECT_LT(figures.dc, 3e-3) << path;
        EXPECT_LT(figures.shrill, 0.03) << path;
    }
    EXPECT_GE(effects, 16);
    EXPECT_FALSE(AudioClip::Load("Audios/Sound/Nothing"));
}

TEST_F(AudioTest, ANoteSoundsAtItsPitch)
{
    Score score{.length = 1, .peak = 0.5f};
    score.voices.push_back({.instrument = {.partials = {{}}}, .notes = {{.pitch = 69, .length = 1}}});
    const std::vector<std::int16_t> samples = Synthesizer::Render(score);
    int waves = 0;
    for (size_t i = 2; i < samples.size(); i += 2)
        waves += samples[i - 2] <= 0 && samples[i] > 0;
    EXPECT_EQ(waves, 440);
}

TEST_F(AudioTest, ADisabledChannelIsSilentAndStartsAfreshWhenEnabled)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::S()->Open();
    auto* channel = Build(R"(<AudioChannel clip="Audios/Sound/Taper" loop="true"/>)")->Get<AudioChannel>();
    std::vector<std::string> heard;
    channel->played.AddListener({channel, [&](const AudioClip& clip) { heard.push_back(clip.Path()); }});
    const AudioClip click = AudioClip::Load("Audios/Sound/Btn_Click");
    RunFor(2);
    EXPECT_TRUE(channel->IsPlaying());

    channel->SetEnabled(false);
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
    const AudioClip chop = AudioClip::Load("Audios/Sound/Chop");
    const Score& limit = chop.GetScore();
    ASSERT_EQ(limit.repeats, 2);
    for (int i = 0; i < 3; ++i)
    {
        channel->PlayOneShot(chop);
        channel->PlayOneShot(click);
    }
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 2);
    EXPECT_EQ(std::ranges::count(heard, click.Path()), 3);
    RunFor(static_cast<float>(limit.spacing) - 0.1f);
    channel->PlayOneShot(chop);
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 2);
    RunFor(0.2f);
    channel->PlayOneShot(chop);
    EXPECT_EQ(std::ranges::count(heard, chop.Path()), 3);
}
