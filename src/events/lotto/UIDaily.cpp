/*
 * Runs the lotto's daily check-in: Init builds a cell for each day of the table, and TakeSuccess
 * pays the current one. The saved Day counts the days already claimed, which makes it the index of
 * the next cell too, while Rewarded blocks a second claim.
 */
#include "events/lotto/UIDaily.h"

#include "core/events/Channels.h"
#include "core/resources/PoolManager.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

namespace
{
const LootList& RewardsOf(int day)
{
    // The table is keyed from 1 and the cells count from 0, so day 0 reads entry 1.
    return DataManager::Base->DailyLotto.Dictionary.At(day + 1).Rewards;
}
} // namespace

void UIDailyItem::Set(int day)
{
    const DailySave* save = DataManager::Save->DailySave();
    // After a claim Day has already moved on. With the third day just claimed, Day is 3 and
    // Rewarded is set, so cell 2 stays framed as today's.
    const int today = save->Rewarded ? save->Day - 1 : save->Day;
    txtDay->SetText(Translate("Lotto/Day", day + 1));
    frame->sprite = day == today ? spActive : spUnActive;
    complete->SetActive(day < save->Day);
    cells.Show(RewardsOf(day), lootContent);
}

void UIDailyItem::Bind(Binder& binder)
{
    BIND(txtDay);
    BIND(lootContent);
    BIND(frame);
    BIND(complete);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spUnActive);
    cells.Bind(binder);
}

bool UIDaily::IsDue()
{
    return DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Lotto) &&
           !DataManager::Save->DailySave()->Rewarded;
}

void UIDaily::Init()
{
    UIView::Init();
    const int days = DataManager::Base->DailyLotto.Dictionary.Count();
    // The last day has a cell of its own in the layout: of 7 days, 0 to 5 are spawned into the
    // group and 6 uses item7.
    for (int day = 0; day < days; ++day)
        lstUIItem.emplace_back(day < days - 1 ? PoolManager::Spawn(item, group1_6Tf) : item7.Get())->Set(day);
    btnClaim->sprite = DataManager::Save->DailySave()->Rewarded ? spInActive : spActive;
}

void UIDaily::TakeSuccess()
{
    DailySave* save = DataManager::Save->DailySave();
    // A count below none is none; and the calendar may have been shortened since the record was written.
    save->Day = std::max(save->Day, 0);
    // Day equal to the number of cells means the calendar is used up. The check also keeps the
    // `at` below in range.
    if (save->Rewarded || save->Day >= std::ssize(lstUIItem))
    {
        UIToast::ShowTerm("Log in again tomorrow to get your reward");
        return;
    }
    btnClaim->sprite = spInActive;
    lstUIItem.at(save->Day)->Complete();
    MainGameScene::S()->Loot->Loot(RewardsOf(save->Day));
    // Follows the uses of Day above, which must still name the day being claimed.
    save->Recive();
    Channels::S()->evtReceivedDailyLotto.Raise();
}

void UIDaily::Hide()
{
    UIView::Hide();
    // Closing the check-in lets the host bring up its next start-up popup.
    MainGameScene::S()->ShowStartPopup();
}

void UIDaily::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(group1_6Tf);
    BIND(item);
    BIND(item7);
    BIND(btnClaim);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spInActive);
    BIND_ACTION(TakeSuccess);
}

REGISTER_COMPONENT(UIDailyItem);
REGISTER_COMPONENT(UIDaily);
