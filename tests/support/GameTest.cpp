/*
 * Supplies the setup, script runner and chest helper that game tests share; the fixed seed keeps
 * runs repeatable.
 */
#include "support/GameTest.h"

#include "bot/Bot.h"
#include "platform/BuildInfo.h"
#include "platform/DataFolder.h"
#include "script/Script.h"

#include <sstream>

AppSetup GameTest::DefaultSetup()
{
    return {.content = {BuildInfo::SourceDir() + "/content", BuildInfo::SourceDir() + "/tests/content"},
            .data = DataFolder::InMemory(),
            .seed = 1,
            .readSettings = false};
}

void GameTest::Run(const std::string& script)
{
    std::istringstream lines(script);
    RunScript(game, lines, "script");
}

void GameTest::SeeChestsThrough()
{
    Bot bot(game);
    // Gives a chest time to appear. Without it the loop could find neither screen and end at once.
    game.Wait(0.5);
    while (Screen::FindVisible("UIChest") || Screen::FindVisible("UIUnlockChest"))
        bot.Step();
}
