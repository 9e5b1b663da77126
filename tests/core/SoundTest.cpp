/*
 * Plays the game and records which clips start and when, then checks that record. One test
 * measures a minute of a busy floor against the limits in each clip's score, one walks through
 * screen actions that must be heard, and one builds the sound components from markup. The last two
 * call Listen before they act, since a start is recorded only after that. Clips are known by their
 * path below the sound folder.
 */
#include "bot/Bot.h"
#include "core/audio/AudioManager.h"
#include "core/audio/PlaySound.h"
#include "core/config/Constant.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/Score.h"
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
#include "restaurant/tips/PositionTip.h"
#include "script/Screen.h"
#include "sound/Heard.h"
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
                                                                // Cuts the 13 characters of the folder off the path,
                                                                // so Audios/Sound/Chop is filed under Chop. A path
                                                                // shorter than the folder would make substr throw.
                                                                heard[clip.Path().substr(sounds.size())].push_back(
                                                                    GameTime::RealNow());
                                                            }});
    }

    static constexpr std::string_view sounds = "Audios/Sound/";
    const Object owner;
    std::map<std::string, std::vector<double>> heard;
};
} // namespace

TEST_F(SoundTest, ABusyFloorHumsUnderTheMusicWithoutARhythmOfItsOwn)
{
    constexpr double seconds = 60;
    // Soon after the floor is built up, and at its busiest, with every station and every hand at its highest level.
    for (const auto& [name, floor] : {std::pair("early", earlyFloor), std::pair("late", lateFloor)})
    {
        SCOPED_TRACE(name);
        const Earwitness::Stretch heard = HearBusyFloor(game, "Zone3_6", floor, seconds);

        for (const char* sound : {"Chop", "Sizzle", "Bubble", "Plate", "Coin", "Door_Bell"})
            EXPECT_TRUE(heard.starts.contains(sound)) << sound;
        // Nobody sweeps up a tip here; a payment only chinks.
        EXPECT_FALSE(heard.starts.contains("Tip"));
        size_t total = 0;
        for (const auto& [clip, times] : heard.starts)
        {
            total += times.size();
            const Score& limit = AudioClip::Load(fmt::format("{}{}", sounds, clip)).GetScore();
            EXPECT_TRUE(limit.repeats > 0 || times.size() < 30) << clip << " comes often, but its score sets no limit";
            // A score allows a number of repeats within its spacing, so each start is compared
            // with the one that many places earlier. With 2 repeats, start 2 is held against start
            // 0, and start 3 against start 1. The jitter is taken off because it may shorten the
            // gap, and 1e-6 absorbs rounding. Starting at the repeat count keeps the index from
            // going below zero.
            for (auto i = static_cast<size_t>(limit.repeats); limit.repeats > 0 && i < times.size(); ++i)
                EXPECT_GE(times[i] - times[i - limit.repeats], limit.spacing - limit.jitter - 1e-6)
                    << clip << " at " << times[i];
        }
        // Six a second over 60 seconds means fewer than 360 starts, all clips taken together.
        EXPECT_LT(total / seconds, 6) << "sounds a second";
        EXPECT_THAT(MeasureMix(heard).Missed(), testing::IsEmpty());
    }
}

TEST_F(SoundTest, WhatHappensOnTheScreensIsHeard)
{
    game.StartAt("Zone0_1");
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sounds;
        std::vector<std::string> silent = {};
    };
    // The cases run in this order in one game, and each begins with what the earlier ones left
    // behind. The next level therefore comes last, after the cases that act on the floor of
    // Zone0_1. The waits belong to the action, since a sound may start some time after the tap.
    const std::vector<Case> cases{
        {"a tip swept up",
         [&] {
             Screen::FindAll("PositionTip").at(0)->Get<PositionTip>()->AddGold(10);
             Run("wait 0.5\n tap GoldPrb\n wait 0.5");
         },
         {"Tip"},
         {"Coin"}},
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
             // The bot steps until the chest screen is gone, so that the landing, the opening and
             // the cards all fall within this case.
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
        // Empties the record, so a sound from an earlier case cannot satisfy this one.
        Listen();
        test.act();
        for (const std::string& sound : test.sounds)
            EXPECT_TRUE(heard.contains(sound)) << test.what << " makes no " << sound;
        for (const std::string& sound : test.silent)
            EXPECT_FALSE(heard.contains(sound)) << test.what << " makes a " << sound;
    }
}

TEST_F(SoundTest, AComponentPlaysItsSoundOnAnEventOrTwiceOverTheMusic)
{
    game.StartAt("Zone0_1");
    Listen();
    AudioManager* audio = AudioManager::S();
    Node* root = Scene::S()->Root();
    // Each entry names an animation clip, an event in it and a sound. The second entry repeats the
    // clip and event of the first and is not heard; the third belongs to Idle, which is not
    // playing.
    NodeTemplate::Parse(R"(<Skeleton rig="Machine/Board" clip="Atk" component="PlaySound AnimPlaySound"
                                     animSound="Atk,chop,Chop; Atk,chop,Coin; Idle,chop,Tip"/>)")
        .Instantiate(root);
    game.Wait(0.7);
    EXPECT_EQ(heard["Chop"].size(), 1u);
    EXPECT_FALSE(heard.contains("Coin") || heard.contains("Tip"));

    // Without music to begin with, finding it switched off below would prove nothing.
    ASSERT_TRUE(audio->MusicSource->IsEnabled());
    NodeTemplate::Parse(R"(<Node component="PlaySound" NameClip="Merge" Music="false"/>)")
        .Instantiate(root)
        ->Get<PlaySound>()
        ->Play();
    // Both starts have come by now, before another frame runs. The music stays off for the length
    // of the clip and is back shortly after.
    EXPECT_EQ(heard["Merge"].size(), 2u);
    EXPECT_FALSE(audio->MusicSource->IsEnabled());
    game.Wait(AudioClip::Load("Audios/Sound/Merge").Length() + 0.1);
    EXPECT_TRUE(audio->MusicSource->IsEnabled());

    // A sound that does not exist fails when the node is built, not when it would first be played.
    for (const char* markup :
         {R"(<Node component="PlaySound" NameClip="Nothing"/>)",
          R"(<Skeleton rig="Machine/Board" component="PlaySound AnimPlaySound" animSound="Atk,chop,Nothing"/>)"})
        EXPECT_THROW(NodeTemplate::Parse(markup).Instantiate(root), ContentError) << markup;
}
