/*
 * Fills a leaderboard row whenever the list hands it a place. The board's order turns the place
 * into a runner, and the farm save turns the runner into a name, a completion and a finish time;
 * runner 0 is the player. Prize and crown follow from the place, the frame and the name from the
 * runner, so the two numbers must not be mixed up.
 */
#include "events/leaderboard/UIRankItem.h"

#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/leaderboard/UILeaderBoard.h"
#include "playerdata/DatasaveManager.h"

UILeaderBoard* UIRankItem::Board() const
{
    return GetNode()->GetInParents<UILeaderBoard>();
}

void UIRankItem::onUpdateItem(int place)
{
    // Kept because ClickGift asks for the rewards of the place shown last.
    index = place;
    const FarmSave* race = DataManager::Save->Farm();
    const int runner = Board()->Data().at(index);
    const UserFarmSave& entity = *race->Users.at(runner);

    indexTxt->SetText(std::to_string(index + 1));
    // Until an account lends the player its name, the player's row speaks the player's language.
    nameTxt->SetText(runner == 0 && !DataManager::Save->User()->Logged() ? Translate("LeaderBoard/You")
                                                                         : std::string(entity.Name));
    completeTxt->SetText(Format("{0}%", entity.Complete));
    timeUserTxt->SetActive(entity.Complete >= 100);
    // The race's clock starts at the first look at the board, which may come late or never.
    const bool timed = race->TimeStart.IsSet() && entity.TimeComplete >= race->TimeStart;
    // A finish at 12:30 on a clock started at 12:00 gives 30 minutes. With no start, or a finish
    // before it, the text is emptied, so a reused row keeps no old time.
    timeUserTxt->SetText(timed ? Helper::Show(entity.TimeComplete - race->TimeStart) : "");
    gift->sprite = LoadSprite("GiftLeaderBoard", UILeaderBoard::PrizeOf(index));
    gift->SetNativeSize();
    frame->sprite = runner == 0 ? select : unSelect;
    content->SetActive(index == 0);
    Board()->HideReward();
}

void UIRankItem::ClickGift()
{
    Board()->ClickGift(UILeaderBoard::RewardsOf(index), targetReward);
}

void UIRankItem::Bind(Binder& binder)
{
    BIND(indexTxt);
    BIND(completeTxt);
    BIND(timeUserTxt);
    BIND(nameTxt);
    BIND(frame);
    BIND(gift);
    BIND(select);
    BIND(unSelect);
    BIND(targetReward);
    BIND(content);
    BIND_ACTION(ClickGift);
}

REGISTER_COMPONENT(UIRankItem);
