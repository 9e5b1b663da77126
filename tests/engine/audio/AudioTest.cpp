#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "support/EngineTest.h"

using AudioTest = EngineTest;

TEST_F(AudioTest, EveryClipIsAudibleAndStartsAndEndsWithoutAClick)
{
    ASSERT_GE(AudioClip::All().size(), 8u);
    for (const std::string& path : AudioClip::All())
    {
        const AudioClip clip = AudioClip::Load(path);
        const std::vector<std::int16_t> samples = Synthesizer::Render(clip.GetScore());
        EXPECT_NEAR(samples.size() / 2.0 / Synthesizer::sampleRate, clip.Length(), 1e-3) << path;
        EXPECT_GT(std::ranges::max(samples), 5000) << path;
        EXPECT_NEAR(samples[1], samples.back(), 500) << path;
    }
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
