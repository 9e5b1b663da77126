/*
 * Runs the universe event's screen, with its list of pass missions, the premium purchase, and the
 * ways into and out of the event's map. Init takes the mission ids from the table, and Show sorts
 * them by their saved state, fills the list and scrolls to where the player should look next. The
 * rows read their ids through Data and handle their own claims. A premium purchase changes the
 * save first, then the screen and its rows are drawn again from it.
 */
#include "events/universe/UIEventUniverse.h"

#include "core/app/AppManager.h"
#include "core/app/GameManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "events/leaderboard/UILeaderBoard.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "shop/store/Products.h"

std::vector<int> UIEventUniverse::Steps()
{
    // Every row has its state, and a saved state whose row is gone is no mission of this pass.
    FarmSave* save = DataManager::Save->Farm();
    // Runs before the ids are handed out, because the sort, the counts and the rows look up a
    // state for every id.
    save->Init();
    return DataManager::Base->UniverseTable()->Dictionary.Keys();
}

void UIEventUniverse::Init()
{
    UIEvent::Init();
    data = Steps();

    // Enter is offered in the normal mode and Exit in any other, so one of the two is always
    // shown.
    const bool atHome = GameManager::S()->Mode == GameMode::Normal;
    objEnter->SetActive(atHome);
    objExit->SetActive(!atHome);
    const Universe map = DataManager::Save->RemoteConfig()->Universe;
    imgBanner->sprite = LoadSprite("Banner", map);
    txtTitle->SetTerm(fmt::format("Title {}", map));
}

void UIEventUniverse::Show(const Payload& payload)
{
    UIEvent::Show(payload);
    FarmSave* save = DataManager::Save->Farm();
    save->SetNotiLeaderBoard();

    // Comes before the list is filled and before FirstOpenRow, which relies on this order.
    Sort();
    const int count = static_cast<int>(data.size());
    // The list is built on the first showing and afterwards gets just a new count. That first time
    // it starts at the top; later it goes to the first open row.
    const bool built = dsc->Count() > 0;
    if (built)
        dsc->SetCount(count);
    else
        dsc->Init(count);
    dsc->ScrollToIndex(built ? FirstOpenRow() : 0);

    txtPrice->SetText(Products::Label(Products::BattlePass));
    ShowPremium();
    const auto reached = std::ranges::count_if(data, [&](int id) { return save->DicMission.At(id)->IsReached(); });
    countTxt->SetText(fmt::format("{}/{}", reached, count));
    objNone->SetActive(reached == count);
    objBot->SetActive(reached != count);

    if (!Tutorial::IsComplete(Tut::UniverseLeaderBoard))
        Channels::S()->evtShowEventUniverse.Raise();
    PostEvent(EventID::HideLeanUI);
    // Hide reverses this with true.
    MainGameScene::S()->SortFixed(false);
}

void UIEventUniverse::Hide()
{
    UIEvent::Hide();
    MainGameScene::S()->SortFixed(true);
}

void UIEventUniverse::Sort()
{
    // Sorts downwards, so true comes first: missions with the premium reward taken, then those
    // with the free one taken, then reached ones, then the rest. Equal missions keep their order.
    std::ranges::stable_sort(data, std::greater{}, [](int id) {
        const MissionFarmSave& mission = *DataManager::Save->Farm()->DicMission.At(id);
        return std::tuple(mission.Premium, mission.Normal, mission.IsReached());
    });
}

// Finds the row to scroll to by counting, which works because Sort puts emptied rows on top and
// reached ones next. With 5 reached and 3 emptied it gives row 3, the first with something to
// claim. With 5 and 5 it gives row 4, and with none reached the result is held at 0.
int UIEventUniverse::FirstOpenRow() const
{
    const FarmSave* save = DataManager::Save->Farm();
    int emptied = 0;
    int reached = 0;
    for (const int id : data)
    {
        const MissionFarmSave& mission = *save->DicMission.At(id);
        // A row is emptied when the free reward is taken and the premium one is either taken or
        // not for sale to this player yet. Buying the pass can therefore open rows again.
        emptied += mission.Normal && (mission.Premium || !save->BoughtPremium);
        reached += mission.IsReached();
    }
    // With nothing to claim, the last finished row stays in sight above the next goal.
    return std::max(emptied == reached ? emptied - 1 : emptied, 0);
}

void UIEventUniverse::ShowPremium()
{
    const bool bought = DataManager::Save->Farm()->BoughtPremium;
    objV->SetActive(bought);
    objPre->SetActive(!bought);
    // The price is hidden through its node once the pass is owned.
    txtPrice->GetNode()->SetActive(!bought);
    btnPremium->sprite = bought ? spUnActive : spActive;
}

void UIEventUniverse::BuyPremium()
{
    FarmSave* save = DataManager::Save->Farm();
    // The flag counts as 0 or 1 purchases against a limit of 1, and a refusal leaves the save
    // untouched.
    if (!Products::CheckLimit(save->BoughtPremium, 1))
        return;
    save->BuyPremium();
    save->Save();
    ShowPremium();
    // The rows read BoughtPremium as they are filled, so the purchase has to be in the save before
    // they are bound again.
    dsc->Rebind();
    Channels::S()->evtLootRewardUniverse.Raise();

    // Finds the highest id reached, not the last row, since data is sorted by state. It stays -1
    // when no mission is reached.
    int lastReached = -1;
    for (const int id : data)
        if (save->DicMission.At(id)->IsReached())
            lastReached = std::max(lastReached, id);
    AppManager::Analytics->OnBuyBattlePassUniverse(lastReached);
    Products::Granted();
}

void UIEventUniverse::Enter()
{
    // Entry depends on the remote config still enabling the event, while Exit has no such
    // condition, so a player inside can leave after it ends.
    if (DataManager::Save->RemoteConfig()->EnableEvent())
        MainGameManager::S()->LoadUniverse();
}

void UIEventUniverse::Exit()
{
    MainGameManager::S()->ExitUniverse();
}

void UIEventUniverse::OpenLeaderBoard()
{
    Tutorial::Init(Tut::UniverseLeaderBoard);
    Tutorial::Next(Tut::UniverseLeaderBoard, 1);
    MainGameScene::S()->Show<UILeaderBoard>();
}

void UIEventUniverse::Bind(Binder& binder)
{
    UIEvent::Bind(binder);
    BIND(dsc);
    BIND(objNone);
    BIND(objBot);
    BIND(objV);
    BIND(objPre);
    BIND(objEnter);
    BIND(objExit);
    BIND(countTxt);
    BIND(txtPrice);
    BIND(txtTitle);
    BIND(btnPremium);
    BIND(imgBanner);
    BIND(spActive);
    BIND(spUnActive);
    BIND_ACTION(BuyPremium);
    BIND_ACTION(Enter);
    BIND_ACTION(Exit);
    BIND_ACTION(OpenLeaderBoard);
}

REGISTER_COMPONENT(UIEventUniverse);
