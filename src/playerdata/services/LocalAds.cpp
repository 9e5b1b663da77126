/*
 * `LocalAds` opens one shared card for both kinds of video, and the card counts down and reports
 * back through the callback given to `Play`. That callback turns the outcome into a listener
 * event: a rewarded video pays only when watched to the end, an interstitial reports its closing
 * either way.
 */
#include "playerdata/services/LocalAds.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"

void AdCard::Bind(Binder& binder)
{
    BIND(txtSeconds);
    BIND(imgTime);
    BIND(objReward);
    BIND(poster);
    BIND(rewardedSeconds);
    BIND(interstitialSeconds);
    BIND_ACTION(Skip);
}
REGISTER_COMPONENT(AdCard);

void AdCard::Play(bool rewarded, Delegate<void(bool)> onClosed)
{
    closed = std::move(onClosed);
    left = length = rewarded ? rewardedSeconds : interstitialSeconds;
    objReward->SetActive(rewarded);
    // With three posters, showing 4 takes index 4 % 3 = 1. Without posters the loop never runs, so
    // nothing is divided by zero.
    for (std::size_t i = 0; i < poster.size(); ++i)
        poster[i]->SetActive(i == showings % poster.size());
    ++showings;
    ShowTime();
    SetActive(true);
}

void AdCard::OnUpdate()
{
    left -= GameTime::RealDelta();
    ShowTime();
    // The key is taken, or it would also close the popup that waits under the card.
    if (Input::S()->TakeBack() || left <= 0)
        Close(left <= 0);
}

void AdCard::ShowTime()
{
    // Rounded up: 1.5 seconds left reads 2.
    txtSeconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    imgTime->fillAmount = left / length;
}

void AdCard::Close(bool watched)
{
    SetActive(false);
    // `closed` is emptied before the call, so the callback may start another showing.
    std::exchange(closed, nullptr)(watched);
}

void LocalAds::ShowInterstitial(const std::string&)
{
    Card()->Play(false, {this, [this] { Report(&Listener::OnInterstitialClosed); }});
}

void LocalAds::ShowRewarded(const std::string&)
{
    const auto reward = [this](bool watched) {
        if (watched)
            Report(&Listener::OnRewarded);
    };
    Card()->Play(true, {this, reward});
}

AdCard* LocalAds::Card()
{
    if (!card)
        card = Prefab<AdCard>(NodeTemplate::Load("Ads/AdCard")).Instantiate(Scene::S()->KeptRoot());
    return card;
}

void LocalAds::Report(void (Listener::*event)())
{
    if (listener)
        (listener->*event)();
}
