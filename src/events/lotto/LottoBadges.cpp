/*
 * Tells whether the lotto's badges are lit. OnWake subscribes the inherited UpdateNoti to the
 * events that follow progress, a claim, a purchase or a check-in, and HasNoti works the answer out
 * afresh from the save.
 */
#include "events/lotto/LottoBadges.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "events/lotto/UIAchievementLotto.h"
#include "events/lotto/UIDaily.h"
#include "playerdata/DatasaveManager.h"

namespace
{
bool LottoRuns()
{
    return DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Lotto);
}
} // namespace

void UINotiAchievementLotto::OnWake()
{
    RegisterListener(EventID::TrackingAchievementLotto, {this, &UINoti::UpdateNoti});
    Channels::S()->evtReceivedAchievementLotto.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiAchievementLotto::HasNoti()
{
    // One claimable ladder settles it: the loop stops there, and the answer then rests on whether
    // the lotto still runs.
    for (const auto& [kind, mission] : DataManager::Base->AchievementLotto.Dictionary)
        if (UIItemAchievementLotto::CanClaim(kind))
            return LottoRuns();
    return false;
}

void UINotiMerchantLotto::OnWake()
{
    Channels::S()->evtReceivedMerchantLotto.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiMerchantLotto::HasNoti()
{
    // A count of 0 on the free row means the tickets are still to be taken; one purchase puts the
    // badge out.
    return LottoRuns() && DataManager::Save->MerchantLotto()->GetCount(MerchantLottoSave::FreeRow) == 0;
}

void UINotiDailyLotto::OnWake()
{
    Channels::S()->evtReceivedDailyLotto.AddListener({this, &UINoti::UpdateNoti});
}

bool UINotiDailyLotto::HasNoti()
{
    return UIDaily::IsDue();
}

REGISTER_COMPONENT(UINotiAchievementLotto);
REGISTER_COMPONENT(UINotiMerchantLotto);
REGISTER_COMPONENT(UINotiDailyLotto);
