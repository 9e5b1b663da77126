/*
 * Plays the specials' skills and pictures their effects and the windows they open. Cast restarts
 * the level, staffs it and turns a worker into the special; Perform then plays the skill. Since
 * each skill gets a restarted level, a window or effect left over from the one before needs no
 * closing.
 */
#include "restaurant/actors/Worker.h"
#include "script/Screen.h"
#include "script/Staging.h"
#include "shots/Shots.h"
#include "specials/skills/BaseSkill.h"

namespace
{
Worker* Cast(Studio& game, int id)
{
    game.StartAt("Zone0_3");
    Staging::BuyEverything(20);
    Staging::HireFullStaff();
    game.Wait(12);
    // The special takes the place of a plain worker of kind Staff, so the hiring above has to come
    // first.
    return Staging::CastSpecial(id, 5, HumanType::Staff);
}

void Perform(Studio& game, int id)
{
    Cast(game, id)->BaseSkill()->Play();
}
} // namespace

SHOTS(SkillEffects)
{
    // Calls PlaySkill on the worker, where Perform goes straight to the skill's own Play.
    Cast(game, 5)->PlaySkill();
    game.Snap("UIPlaySkill", 0.4);
    // Each id has its own wait, chosen per effect: skill 1 is taken after 0.45, skill 2 after 4.
    for (const auto& [id, wait] :
         {std::pair{1, 0.45}, {2, 4}, {3, 1}, {5, 1.5}, {7, 3}, {8, 3}, {9, 4}, {11, 1}, {12, 2}, {14, 1}})
    {
        Perform(game, id);
        game.Snap(fmt::format("Skill{}", id), wait);
    }
    // The praise for a dish that the beam has perfected rides along with it.
    Perform(game, 8);
    // Which dish is perfected, and when, depends on play, so its label is awaited.
    game.WaitUntil([] { return Screen::FindVisible("AutoFollowTarget") != nullptr; }, "a perfected dish", 20);
    game.Snap("Skill8-perfect", 0.3);
}

SHOTS(SkillScreens)
{
    Perform(game, 0);
    game.Snap("UIPopupSkill", 3);
    Perform(game, 1);
    game.Snap("UIPopupSpider", 6);

    Perform(game, 4);
    game.Snap("UIPopupJessica", 1);
    game.Back();
    game.Snap("Skill4", 2);

    Perform(game, 11);
    game.Wait(1);
    // The box has to be tapped before its open button can be, with a pause for each to appear.
    game.Tap("GiftBoxSkill");
    game.Wait(1);
    game.Tap("objOpen");
    game.Snap("UIOpenChestSkill", 1.3);

    Perform(game, 16);
    game.Tap("UIChooseItem#1");
    game.Snap("UIChoose");
    game.Tap("imgBtnStart");
    game.Snap("UIApply");
    game.Back();
    game.Snap("Skill16", 1);

    Perform(game, 6);
    game.Snap("UICardFlip");
    game.Wait(2);
    game.Tap("UICardItem#0");
    game.Snap("UICardFlip-picked", 0.8);

    Perform(game, 10);
    game.Tap("UICardWoman#4");
    game.Snap("UIMiniGame");
    // The game is left to run to its end, so the wait allows up to 90.
    game.WaitUntil([] { return Screen::FindVisible("UIMiniGameReward"); }, "the end of the game", 90);
    game.Snap("UIMiniGameReward");
}
