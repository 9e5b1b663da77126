#pragma once

#include "engine/base/Delegate.h"
#include "engine/time/Routine.h"
#include "platform/services/AdService.h"
#include "playerdata/services/ServiceManager.h"

/// The game's one door to ads: the banner, interstitials and rewarded videos.
class AdsManager : public ServiceManager<AdsManager, AppManager::Ads>, private AdService::Listener
{
public:
    /// `onCompleteShowAd` hears true when the reward is earned, false when there is no video, and nothing when the
    /// player closes it early. It is called at the end of a frame, never from inside this call.
    void ShowRewardedAd(Delegate<void(bool)> onCompleteShowAd, const std::string& placementId);
    void ShowInterstitialAd(const std::string& placementId);
    bool IsRewardedAdReady() const;

    void ShowBanner();
    void HideBanner();
    /// For the rest of the run.
    void DestroyBanner();

    bool IsInit() const { return m_IsInit; }
    bool IsShowBanner() const { return m_IsShowBanner; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

    void OnInitialized() override;
    void OnBannerLoaded() override;
    void OnBannerLoadFailed() override;
    void OnInterstitialLoadFailed() override;
    void OnInterstitialClosed() override;
    void OnRewarded() override;
    void OnImpression(const PaidImpression& impression) override;

    void InvokeEventAd(bool earned);
    Routine Complete(bool earned);

    std::string AppKey;
    Delegate<void(bool)> m_OnCompleteShowAd;
    int m_LoadInterstitialCount = 0;
    int m_LoadBannerCount = 0;
    bool m_IsShowBanner = false;
    bool m_IsInit = false;
};
