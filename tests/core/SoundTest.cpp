#include "bot/Bot.h"
#include "core/audio/AudioManager.h"
#include "core/audio/PlaySound.h"
#include "core/config/Constant.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "platform/Errors.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "script/Screen.h"
#include "script/Staging.h"
#include "specials/popups/UIPlaySkill.h"
#include "support/GameTest.h"

namespace
{
class SoundTest : public GameTest
{
protected:
    /// The clips that the level's sound channel starts from now on, by name, with the real time of each start.
    void Listen()
    {
        heard.clear();
        AudioManager::S()->SoundSource->played.AddListener({&owner, [this](const AudioClip& clip) {
                                                                heard[clip.Path().substr(sounds.size())].push_back(
                                                                    GameTime::RealNow());
                                                            }});
    }

    /// The RMS in dB of full scale.
    static double Level(std::span<const float> samples)
    {
        double energy = 0;
        for (const float sample : samples)
            energy += sample * sample;
        return 10 * std::log10(energy / static_cast<double>(samples.size())) - 20 * std::log10(32768.0);
    }

    static constexpr std::string_view sounds = "Audios/Sound/";
    const Object owner;
    std::map<std::string, std::vector<double>> heard;
};
} // namespace

TEST_F(SoundTest, ABusyFloorIsHeardWithoutTurningIntoNoise)
{
    game.StartAt("Zone3_6");
    Staging::BuyEverything(25);
    Staging::HireFullStaff();
    Listen();
    constexpr double seconds = 120;
    game.Wait(seconds);

    for (const char* sound : {"Chop", "Sizzle", "Bubble", "Plate", "Coin", "Tip", "Door_Bell"})
        EXPECT_TRUE(heard.contains(sound)) << sound;
    size_t total = 0;
    for (const auto& [clip, times] : heard)
    {
        total += times.size();
        const Score& limit = AudioClip::Load(fmt::format("{}{}", sounds, clip)).GetScore();
        EXPECT_TRUE(limit.repeats > 0 || times.size() < 60) << clip << " comes often, but its score sets no limit";
        for (auto i = static_cast<size_t>(limit.repeats); limit.repeats > 0 && i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - limit.repeats], limit.spacing - 1e-6) << clip << " at " << times[i];
    }
    EXPECT_LT(total / seconds, 6) << "sounds a second";

    // What the loudspeaker gets: every sound where it started, over the music.
    const double start = GameTime::RealNow() - seconds;
    const std::vector<std::int16_t> music = Synthesizer::Render(AudioClip::Load("Audios/Music/0").GetScore());
    std::vector<float> mix(2 * static_cast<size_t>(seconds * Synthesizer::sampleRate));
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] = music[i % music.size()];
    const double musicLevel = Level(mix);
    for (const auto& [clip, times] : heard)
    {
        const std::vector<std::int16_t> sound =
            Synthesizer::Render(AudioClip::Load(fmt::format("{}{}", sounds, clip)).GetScore());
        for (const double time : times)
            for (auto i = 2 * static_cast<size_t>((time - start) * Synthesizer::sampleRate), j = size_t{0};
                 i < mix.size() && j < sound.size(); ++i, ++j)
                mix[i] += sound[j];
    }
    const float loudest = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LT(20 * std::log10(std::abs(loudest) / 32768), -1) << "the mix clips";
    // And the floor hums under the music rather than drowning it, however busy it gets.
    const size_t window = 2 * 3 * Synthesizer::sampleRate;
    for (size_t i = 0; i + window <= mix.size(); i += window)
        EXPECT_LT(Level(std::span(mix).subspan(i, window)), musicLevel + 6) << "at " << i / 2 / Synthesizer::sampleRate;
}

TEST_F(SoundTest, WhatHappensOnTheScreensIsHeard)
{
    game.StartAt("Zone0_1");
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases{
        {"a gift box",
         [&] {
             DataManager::Save->Human()->IncreaseSlot(HumanType::Staff, 1);
             Run("wait 7\n tap btnStaff\n await visible GiftBox\n tap GiftBox\n wait 1");
         },
         {"Gift_Open"}},
        {"a merge",
         [&] {
             DictionaryWorker::S()->Get(0)->GetNode()->Get<LevelHuman>()->Up();
             game.Wait(1);
         },
         {"Merge"}},
        {"a skill",
         [&] {
             MainGameScene::S()->Show<UIPlaySkill>(UIPlaySkill::Request{0, {}});
             game.Wait(0.5);
         },
         {"Skill"}},
        {"a chest",
         [&] {
             MainGameScene::S()->Loot->Loot(ChestData(ChestType::Golden, 1));
             game.Tap("objButtonUnlock");
             Bot bot(game);
             while (Screen::FindVisible("UIChest"))
                 bot.Step();
         },
         {"Chest_Land", "Card", "Chest_Open"}},
        {"the next level",
         [&] {
             MainGameManager::S()->NextLevel();
             game.Wait(0.5);
         },
         {"Renovate"}},
    };
    for (const Case& test : cases)
    {
        Listen();
        test.act();
        for (const std::string& sound : test.sounds)
            EXPECT_TRUE(heard.contains(sound)) << test.what << " makes no " << sound;
    }
}

TEST_F(SoundTest, AComponentPlaysItsSoundOnAnEventOrTwiceOverTheMusic)
{
    game.StartAt("Zone0_1");
    Listen();
    AudioManager* audio = AudioManager::S();
    Node* root = Scene::S()->Root();
    NodeTemplate::Parse(R"(<Skeleton rig="Machine/Board" clip="Atk" component="PlaySound AnimPlaySound"
                                     animSound="Atk,chop,Chop; Atk,chop,Coin; Idle,chop,Tip"/>)")
        .Instantiate(root);
    game.Wait(0.7);
    EXPECT_EQ(heard["Chop"].size(), 1u);
    EXPECT_FALSE(heard.contains("Coin") || heard.contains("Tip"));

    ASSERT_TRUE(audio->MusicSource->IsEnabled());
    NodeTemplate::Parse(R"(<Node component="PlaySound" NameClip="Merge" Music="false"/>)")
        .Instantiate(root)
        ->Get<PlaySound>()
        ->Play();
    EXPECT_EQ(heard["Merge"].size(), 2u);
    EXPECT_FALSE(audio->MusicSource->IsEnabled());
    game.Wait(AudioClip::Load("Audios/Sound/Merge").Length() + 0.1);
    EXPECT_TRUE(audio->MusicSource->IsEnabled());

    for (const char* markup :
         {R"(<Node component="PlaySound" NameClip="Nothing"/>)",
          R"(<Skeleton rig="Machine/Board" component="PlaySound AnimPlaySound" animSound="Atk,chop,Nothing"/>)"})
        EXPECT_THROW(NodeTemplate::Parse(markup).Instantiate(root), ContentError) << markup;
}
