#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

class Image;
class Text;

/// Stands in for a video: a card above everything that counts down in real time, and can be closed before the end.
class AdCard : public Component
{
public:
    /// `onClosed` hears whether it was watched to the end.
    void Play(bool rewarded, Delegate<void(bool)> onClosed);
    void Skip() { Close(false); }
    void Bind(Binder& binder) override;

private:
    Phase UpdatePhase() const override { return Phase::Update; }
    void OnUpdate() override;
    void ShowTime();
    void Close(bool watched);

    Ref<Text> txtSeconds;
    Ref<Image> imgTime;
    Ref<Node> objReward;
    /// Markup gives several; each showing takes the next.
    std::vector<Ref<Node>> poster;
    float rewardedSeconds = 3;
    float interstitialSeconds = 1.5f;

    float length = 0;
    float left = 0;
    std::size_t showings = 0;
    Delegate<void(bool)> closed;
};

/// Ads without an ad network: videos are always there and are an `AdCard`; the banner draws nothing.
class LocalAds : public AdService, public Object
{
public:
    std::string Name() const override { return "local"; }
    void Init(const std::string&) override { Report(&Listener::OnInitialized); }

    void LoadBanner() override { Report(&Listener::OnBannerLoaded); }
    void SetBannerVisible(bool) override {}
    void DestroyBanner() override {}

    void LoadInterstitial() override {}
    /// Never over a video that is playing: that would cost the player its reward.
    bool IsInterstitialReady() const override { return !card || !card->IsActiveAndEnabled(); }
    void ShowInterstitial(const std::string&) override;

    void LoadRewarded() override {}
    bool IsRewardedReady() const override { return true; }
    void ShowRewarded(const std::string&) override;

private:
    AdCard* Card();
    void Report(void (Listener::*event)());

    Ref<AdCard> card;
};
