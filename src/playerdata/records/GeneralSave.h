#pragma once

#include "core/types/FloorTypes.h"
#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

/// The player's settings, the ad switches, the stamp of this launch and the counters that analytics events carry.
struct GeneralSave final : DataSave<GeneralSave>
{
    using Counter = std::uint64_t;

    using DataSave::DataSave;
    void Fix() override;

    void SetSound(float volume) { Sound = volume; }
    void SetMusic(float volume) { Music = volume; }

    bool IsShowRewardAds() const { return Reward; }
    /// An interstitial never follows a rewarded ad within a minute.
    bool IsShowInterAds() const;
    void ShowRewardAds() { LastTimeShowRewardAds = Clock::Trusted(); }
    /// Posts `ChangeAds`.
    void SetAds(bool on);
    void SetReward(bool on) { Reward = on; }

    /// The time since this launch.
    TimeSpan TimeIn() const;
    Counter CountBetween() const { return countBetween; }
    void SetCountBetween(Counter count) { countBetween = count; }

    /// These two write.
    void ClampDiscord();
    void ShowSetting();

    /// A keyed counter gives the count with this action.
    Counter AppearVip(TypeVip kind) { return ++appearVip[kind]; }
    Counter PopupVip(TypeVip kind) { return ++popupVip[kind]; }
    Counter RewardVip(TypeVip kind) { return ++rewardVip[kind]; }
    Counter RewardVipUniverse(TypeVip kind) { return ++rewardVipUniverse[kind]; }
    Counter RendSpecial(int id) { return ++rendspecial[id]; }
    Counter ClickSkillSpecial(int id) { return ++skillSpecial[id]; }

    /// A plain counter gives the count before it.
    Counter CountMergeSpecial() { return mergeSpecial++; }
    Counter ClickButtonSeason() { return clickButtonSeason++; }
    Counter ClickBannerSeason() { return clickBannerSeason++; }
    Counter OpenBannerSeason() { return openBannerSeason++; }
    Counter ClickFreeChest() { return clickFreeChest++; }
    Counter OpenFreeChest() { return openFreeChest++; }
    Counter OpenAdsChest() { return openAdsChest++; }
    Counter OpenSilverChest() { return openSilverChest++; }
    Counter OpenGoldenChest() { return openGoldenChest++; }
    Counter ClickIconPoint() { return clickIconPoint++; }
    Counter ClickIconUniverse() { return clickIconUniverse++; }
    Counter PlayUniverse() { return playUniverse++; }
    Counter ClickSpeedUpUniverse() { return clickSpeedUpUniverse++; }
    Counter ClickIconRookie() { return clickIconRookie++; }
    Counter CompleteWonderLady() { return completeWonderLady++; }
    Counter CompleteToby() { return completeToby++; }
    Counter ClickChestLuffy() { return clickChestLuffy++; }
    Counter ClickGiftSanta() { return clickGiftSanta++; }
    Counter ShowButtonHelper() { return buttonHelper++; }
    Counter ShowPopUpHelper() { return popUpHelper++; }
    Counter InviteHelper() { return inviteHelper++; }
    Counter PlaySpinLotto() { return playSpinLotto++; }
    Counter ClickPiggyBank() { return clickPiggyBank++; }
    Counter ClickPiggyBankFull() { return clickPiggyBankFull++; }

    float Sound = 1;
    float Music = 1;
    /// Banners and interstitials are on.
    bool Ads = true;
    DateTime LastTimeShowRewardAds;
    int CountInterAds = 0;
    int CountRewardAds = 0;
    /// False once all ads are removed: rewards then come without a video.
    bool Reward = true;
    /// The gift for opening the chat link was taken.
    bool Discord = false;
    /// The settings button was clicked once.
    bool FirtSetting = false;
    /// When this launch loaded the save. The next launch measures the day from it, and the play time counts from it,
    /// both on the trusted clock: a stamp by the device clock would make every launch a new day once the device is
    /// set a day off.
    DateTime CheckInTime = Clock::Trusted();

    /// Of all counters only `skillSpecial` lasts beyond a launch.
    OrderedMap<TypeVip, Counter> appearVip, popupVip, rewardVip, rewardVipUniverse;
    OrderedMap<int, Counter> rendspecial, skillSpecial;

    JSON_MEMBERS(key, Sound, Music, Ads, LastTimeShowRewardAds, CountInterAds, CountRewardAds, Reward, Discord,
                 FirtSetting, appearVip, popupVip, rewardVip, rewardVipUniverse, CheckInTime, rendspecial,
                 skillSpecial);

private:
    Counter countBetween = 0;
    Counter mergeSpecial = 0, clickButtonSeason = 0, clickBannerSeason = 0, openBannerSeason = 0, clickFreeChest = 0,
            openFreeChest = 0, openAdsChest = 0, openSilverChest = 0, openGoldenChest = 0, clickIconPoint = 0,
            clickIconUniverse = 0, playUniverse = 0, clickSpeedUpUniverse = 0, clickIconRookie = 0,
            completeWonderLady = 0, completeToby = 0, clickChestLuffy = 0, clickGiftSanta = 0, buttonHelper = 0,
            popUpHelper = 0, inviteHelper = 0, playSpinLotto = 0, clickPiggyBank = 0, clickPiggyBankFull = 0;
};
