/*
 * Hands the ad service a callback that runs `earned` when the ad reports completion and shows a
 * toast otherwise.
 */
#include "progression/rewards/RewardedAd.h"

#include "core/widgets/UIToast.h"
#include "playerdata/services/AdsManager.h"
#include "progression/host/MainGameScene.h"

void WatchAd(const std::string& placement, Callback earned)
{
    const auto ended = [earned](bool completed) { completed ? earned() : UIToast::ShowTerm("Ads unavailable"); };
    AppManager::Ads->ShowRewardedAd({MainGameScene::S().Get(), ended}, placement);
}
