/*
 * Decides when the leaderboard's badge shows: while its tutorial is not complete and the saved
 * count has reached the configured number. It is checked again when the universe event is
 * announced and when that tutorial completes.
 */
#include "events/leaderboard/UINotiLeaderBoard.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"

void UINotiLeaderBoard::OnWake()
{
    RegisterListener(EventID::CompleteTutorial, {this, &UINotiLeaderBoard::OnCompleteTutorial});
    // With the tutorial complete HasNoti is false whatever the count, so there is nothing to
    // listen for.
    if (!Tutorial::IsComplete(Tut::UniverseLeaderBoard))
        Channels::S()->evtShowEventUniverse.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiLeaderBoard::HasNoti()
{
    return !Tutorial::IsComplete(Tut::UniverseLeaderBoard) &&
           DataManager::Save->Farm()->NotiLeaderBoar >= DataManager::Live->GameConfig.CountNotiLeaderBoard;
}

void UINotiLeaderBoard::OnCompleteTutorial(int tut)
{
    if (tut == Tut::UniverseLeaderBoard)
        UpdateNoti();
}

REGISTER_COMPONENT(UINotiLeaderBoard);
