/*
 * Puts a speech bubble over an actor and rations how often it speaks. Ordinary lines pass through
 * Show, which checks its gates, draws a line number and hands the translated text to SetChat.
 * Skill lines go to SetChat directly, so they neither wait for the cooldown nor start it. The
 * bubble is spawned for the first line and reused until it is hidden.
 */
#include "restaurant/actors/ChatHuman.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/types/DishType.h"
#include "database/DatabaseManager.h"
#include "engine/markup/SceneBuilder.h"
#include "engine/text/Localization.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Human.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/widgets/UIChat.h"

std::string ChatHuman::Term(ChatType type, int line)
{
    return fmt::format("Chat/{}_{}", type, line);
}

void ChatHuman::Show(ChatType type)
{
    // The order counts: CheckShowChat starts the cooldown when it succeeds, so a line that
    // CheckCountChat then turns down still uses up the actor's turn, while ChatStop uses up
    // nothing.
    if (ChatStop || !CheckShowChat() || !MainGameManager::S()->Human->CheckCountChat())
        return;
    const int drawn = Helper::RandomIndexRate(DataManager::Base->Chat.Dictionary.At(type).Ratio);
    SetChat(Translate(Term(type, Skill ? skillLine : drawn)));
}

bool ChatHuman::CheckShowChat()
{
    if (!isShowChat || !Utils::IsObjectVisible(human->Position()))
        return false;
    isShowChat = false;
    cdtChatHandle = StartRoutine(this, Cooldown());
    return true;
}

Routine ChatHuman::Cooldown()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    co_await Seconds(Skill ? config.CDTChatSabelmont : config.CDTChat);
    isShowChat = true;
}

void ChatHuman::SetChat(std::string text)
{
    if (!ui)
        ui = PoolManager::Spawn(uiPrb, posUi);
    ui->Set(std::move(text));
    ui->Flip(isFixed ? 1 : MirrorSign(human->Data()->Direction));
}

void ChatHuman::ShowChatSkill(int special, bool myself)
{
    SetChat(Translate(fmt::format("ChatSpecial/{}{}", special, myself ? "" : "_0")));
}

void ChatHuman::ShowChatIncreaseProfit(int special, int dish, float value)
{
    const std::string dishName = Translate(fmt::format("Dish/{}", static_cast<DishType>(dish)));
    SetChat(Translate(fmt::format("ChatSpecial/{}", special), dishName, value));
}

void ChatHuman::StopChat()
{
    // The stopped routine never reaches the line that sets isShowChat again, so it is set here;
    // otherwise the actor would stay silent.
    cdtChatHandle.Stop();
    isShowChat = true;
    Hide();
}

void ChatHuman::Flip(int sign)
{
    if (!isFixed && ui)
        ui->Flip(sign);
}

void ChatHuman::OnDisable()
{
    // A disabled actor may be reused, so it must not carry a skill's flags into its next life.
    StopChat();
    ChatStop = false;
    Skill = false;
}

void ChatHuman::Bind(Binder& binder)
{
    BIND(human);
    BIND(posUi);
    BIND(uiPrb);
    BIND(isFixed);
}

REGISTER_COMPONENT(ChatHuman);
