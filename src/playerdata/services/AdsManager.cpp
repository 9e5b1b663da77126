/*
 * Stands between the game and the ad service, and answers the service's events as its listener.
 * OnWake makes sure that there is a service, OnEnable registers the listener and OnStart
 * initialises; the first ads are loaded once the service reports that it is ready. A rewarded
 * video's callback waits in m_OnCompleteShowAd until Complete calls it a frame later.
 */
#include "playerdata/services/AdsManager.h"

#include "core/app/DataManager.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "playerdata/services/AttributionManager.h"
#include "playerdata/services/LocalAds.h"

namespace
{
constexpr int retriesInARow = 3;

AdService* Service()
{
    return Services::S()->ads.get();
}

/// Counts a failed load. After a few in a row it gives up until the next request.
bool ShouldRetry(int& failures)
{
    // Three failures in a row count 1, 2, 3 and each allows another load. The fourth sets the
    // count back to 0 and stops, so a later request starts with fresh attempts.
    failures = failures < retriesInARow ? failures + 1 : 0;
    return failures > 0;
}
} // namespace

void AdsManager::OnWake()
{
    AppKey = Settings::S()->adsKey;
    // The other methods use the service without a null check, so one has to exist from here on.
    if (!Service())
        Services::S()->ads = std::make_unique<LocalAds>();
}

void AdsManager::OnEnable()
{
    // Registered before OnStart initialises the service, so that OnInitialized is not missed.
    Service()->listener = this;
}

void AdsManager::OnStart()
{
    Service()->Init(AppKey);
}

void AdsManager::OnDisable()
{
    Service()->listener = nullptr;
}

void AdsManager::OnAppPause(bool paused)
{
    Service()->SetPaused(paused);
}

void AdsManager::OnInitialized()
{
    m_IsInit = true;
    Service()->LoadInterstitial();
    Service()->LoadBanner();
    Service()->LoadRewarded();
}

bool AdsManager::IsRewardedAdReady() const
{
    return Service()->IsRewardedReady();
}

void AdsManager::ShowRewardedAd(Delegate<void(bool)> onCompleteShowAd, const std::string& placementId)
{
    Log::Info("Show Rewarded");
    m_OnCompleteShowAd = std::move(onCompleteShowAd);
    // A player who is shown no reward ads gets the reward without a video, and Complete counts it
    // like a watched one.
    if (!DataManager::Save->General()->IsShowRewardAds())
        InvokeEventAd(true);
    else if (!IsRewardedAdReady())
        InvokeEventAd(false);
    else
    {
        Service()->ShowRewarded(placementId);
        Log::Info("Show Rewarded Ad success");
    }
}

void AdsManager::OnRewarded()
{
    InvokeEventAd(true);
}

void AdsManager::InvokeEventAd(bool earned)
{
    StartRoutine(this, Complete(earned), Segment::EndOfFrame);
}

Routine AdsManager::Complete(bool earned)
{
    co_await Frames(1);
    // Taken out first, because the callback may ask for the next video.
    std::exchange(m_OnCompleteShowAd, nullptr)(earned);
    // Without a reward, neither the missions nor the ad counter move.
    if (!earned)
        co_return;
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Ads, 1);
    DataManager::Save->Rookie()->Tracking(RookieMissionType::Ads, 1);
    DataManager::Save->General()->ShowRewardAds();
}

void AdsManager::ShowInterstitialAd(const std::string& placementId)
{
    if (!DataManager::Save->General()->IsShowInterAds())
        return;
    Log::Info("Show Interstitial");
    // With nothing ready, this call shows no ad and only starts a load for a later one.
    if (Service()->IsInterstitialReady())
        Service()->ShowInterstitial(placementId);
    else
        Service()->LoadInterstitial();
}

void AdsManager::OnInterstitialLoadFailed()
{
    if (ShouldRetry(m_LoadInterstitialCount))
        Service()->LoadInterstitial();
}

void AdsManager::OnInterstitialClosed()
{
    // The count of failures starts over when an ad closes, whereas the banner's does so when one
    // loads.
    m_LoadInterstitialCount = 0;
    Service()->LoadInterstitial();
}

void AdsManager::ShowBanner()
{
    m_IsShowBanner = true;
    Service()->SetBannerVisible(true);
}

void AdsManager::HideBanner()
{
    m_IsShowBanner = false;
    Service()->SetBannerVisible(false);
}

void AdsManager::DestroyBanner()
{
    m_IsShowBanner = false;
    Service()->DestroyBanner();
}

void AdsManager::OnBannerLoaded()
{
    m_LoadBannerCount = 0;
}

void AdsManager::OnBannerLoadFailed()
{
    if (ShouldRetry(m_LoadBannerCount))
        Service()->LoadBanner();
}

void AdsManager::OnImpression(const PaidImpression& impression)
{
    AppManager::Analytics->AdImpression(Service()->Name(), impression.network, impression.unit, impression.instance,
                                        impression.revenue);
    AppManager::Attribution->TrackingAdImpression(impression);
}
