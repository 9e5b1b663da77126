/*
 * Shows the final place with its rewards, and pays them when the player takes them; Back does the
 * same as Take. Hide alone pays nothing: it clears the cells and lets the main scene go on to its
 * start popup.
 */
#include "events/leaderboard/UIEndLeaderBoard.h"

#include "core/app/AppManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "events/leaderboard/UILeaderBoard.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

void UIEndLeaderBoard::Show(const Payload& payload)
{
    UIView::Show(payload);
    const int rank = DataManager::Save->User()->rank;
    // Ranks count from 0, so the winner's 0 is shown as 1.
    txtRank->SetText(std::to_string(rank + 1));
    cells.Show(UILeaderBoard::RewardsOf(rank), contentLoot);
}

void UIEndLeaderBoard::Take()
{
    UserSave* user = DataManager::Save->User();
    Hide();
    MainGameScene::S()->Loot->Loot(UILeaderBoard::RewardsOf(user->rank));
    AppManager::Analytics->OnCollectEndSeason(user->rank);
    // Comes last, because the rewards and the analytics call above still read the rank.
    user->ResetRank();
}

void UIEndLeaderBoard::Hide()
{
    cells.Clear();
    UIView::Hide();
    MainGameScene::S()->ShowStartPopup();
}

void UIEndLeaderBoard::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtRank);
    BIND(contentLoot);
    BIND_ACTION(Take);
    cells.Bind(binder);
}

REGISTER_COMPONENT(UIEndLeaderBoard);
