#pragma once

#include <string>

/// One showing of an ad that earned money.
struct PaidImpression
{
    std::string network;
    std::string unit;
    std::string instance;
    std::string placement;
    double revenue = 0;
};

/// Banners, interstitials and rewarded videos. An empty placement is the service's default one.
class AdService
{
public:
    /// What the service reports, on the main thread.
    class Listener
    {
    public:
        virtual void OnInitialized() = 0;
        virtual void OnBannerLoaded() = 0;
        virtual void OnBannerLoadFailed() = 0;
        virtual void OnInterstitialLoadFailed() = 0;
        virtual void OnInterstitialClosed() = 0;
        virtual void OnRewarded() = 0;
        virtual void OnImpression(const PaidImpression& impression) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdService() = default;

    virtual std::string Name() const = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetPaused(bool /*paused*/) {}

    virtual void LoadBanner() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    Listener* listener = nullptr;
};
