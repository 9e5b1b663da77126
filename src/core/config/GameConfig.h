#pragma once

#include "core/loot/Payloads.h"
#include "engine/base/Geometry.h"

/// One weighted prize of a skill.
struct RateCurrencyData
{
    float Rate = 0;
    CurrencyData Currency;

    JSON_MEMBERS(Rate, Currency);
};

/// The game's tuning record. Times are in seconds unless marked; a range runs from `x` to `y`.
struct GameConfig
{
    /// Reads GameConfig.json, where a setting left out keeps its default. Throws a `ContentError`.
    static GameConfig Load();

    // Actors and the floor.
    float OrderTime = 1;
    float BaseMoveSpeed = 1.5f;
    float CarMoveSpeed = 2;
    float BaseOrderSpeed = 1;
    float BaseCookingSpeed = 1;
    float UpMoveSpeed = 0.2f;
    float UpOrderSpeed = 0.2f;
    float UpCookingSpeed = 0.2f;
    float MaxMoveSpeed = 3;
    float MaxMoveSpeedSpecial = 4.5f;
    float MaxMoveSpeedAthlete = 4;
    float RateMoveSpeedBooster = 0.7f;
    float PerfectDish = 2.5f; // profit factor
    int SpawnHighLevel = 1;   // levels that a lucky gift box adds
    Vec2 PosGift{0.2f, -4.8f};
    float DelayShuttleUniverse = 0.5f;
    float SpeedAnimal = 1;
    Vec2 WaitAnimal{1, 3};
    float RadiusAnimal = 1;
    float SpeedJump = 2;

    // Tips, and the event points that station upgrades drop.
    float ValueTip = 0.3f; // share of the open dishes' prices
    float RateTipPoint = 0.5f;
    double ValueTipPoint = 5;
    double ValueTipLotto = 5;
    float RateUpgradePoint = 0.5f;
    double ValueUpgradePoint = 1;

    // Chat bubbles.
    float CDTChat = 15; // between two chats of one actor
    Vec2 TimeShowChat{2, 5};

    // The staff button and the hint hands.
    int MaxBuy = 5;    // the staff button's stock
    float GenTime = 3; // to refill one box of it
    float TimeShowHand = 10;
    float CountDownHand = 5;
    float TimeShowHandMerge = 10;
    float CountDownHandMove = 5;
    int CountHandMerge = 5;

    // VIP visitors.
    double CurrencyMiner = 5;
    float RatioZephyrix = 0.5f;
    double BaseZephyrix = 200;
    double CurrencyPoint = 20;
    double CurrencyLottoVip = 5;
    float TimeDelayVibrate = 4;

    // Boosters, offline earnings and the shop.
    int ValueBooster = 2;
    int TimeBooster = 5; // minutes
    int LevelBooster = 1;
    float SumTimeOfflineRw = 180;      // most minutes of absence that earn
    float WaitingTime = 5;             // fewest minutes of absence that earn
    int MaxStars = 5;                  // per row of the station popup
    Vec2 TimeDelayPress{0.05f, 0.15f}; // shortest and first repeat of a held button
    float DecreaseDelayPress = 0.005f;
    float AllProfit = 2;
    double BaseBoostCurcency = 200;
    double MaxPiggyBank = 1000;
    std::vector<int> SpecialClosetpack;
    float TimeScrollOffer = 3;
    float TimeScrollPackage = 3;
    int CurrencyDiscord = 100;

    // Tutorials. The `Tutorial...` settings are the station levels at which they start.
    int TutorialBooster = 15;
    int TutorialShop = 10;
    int TutorialUniverse = 5;
    int TutorialRookie = 10;
    int TutorialHelper = 15;
    float TimeSkillTut = 30; // cooldown until the skill tutorial is done
    int IdTutorialSpecial = 5;
    int IdTutorialChest = 6;

    // Chests and recruitment seasons.
    int EquipmentGolden = 3; // chests per guaranteed item
    Rarity RarityGolden = Rarity::Epic;
    int SpecialGolden = 5; // chests per guaranteed card
    int TimesOpenChest = 10;
    float DecreaseRateSpecial = 0.5f;
    int RewardSeason = 5; // chests per guaranteed card
    Rarity RaritySpecialRewardSeason = Rarity::Common;
    int SpecialSeason = 7;
    float DecreaseRateSeason = 0.5f;
    int DateSeason = 7;            // days
    std::vector<int> RandomSeason; // always in the season chest, beside the featured special
    int TimeAdsOpen = 1;           // openings for an ad per free-chest cycle

    // Live events and the helper.
    int TicketSpinLotto = 2;
    float DelaySpinLotto = 0.35f;
    Vec2 TimeSpinLotto{6, 10};
    float RewardSpinLotto = 0.2f;
    float StepSpinLotto = 0.02f;
    Vec2 ClaimSpinLotto{0.1f, 0.2f}; // bounds of the wheel's step interval
    int TimeRookie = 10;             // days
    float CooldownTimeHelper = 10;
    float ExistButtonHelper = 10;
    std::vector<int> RandomSpecialHelper;
    float ExistSpecialHelper = 120;
    int FreeHelper = 5;
    int CountNotiLeaderBoard = 2;
    float MultiRandomCompleteBot = 2;
    float MaxRandomCompleteBot = 100;
    int MaxMinuteOfflineBot = 300;
    Vec2 ValueMinuteOfflineBot{0.05f, 0.15f};
    int DayLeaderBoard = 4; // days by which the race ends before its event

    // Special characters.
    float AnimProgressStar = 0.5f;
    float TimeDelayChat = 2;
    int ValueQuorrin = 5; // special 0
    int BaseQuorrin = 500;
    float RadiusSpiderMan = 5; // special 1
    int AmountSilkSpiderMan = 5;
    double BaseCurrencySpiderMan = 1000;
    float RateCurrencySpiderMan = 2;
    float RateSilkCurrencySpiderMan = 0.5f;
    double BaseCurrencyBatman = 1000; // special 2
    float RateCurrencyBatman = 2;
    std::vector<RateCurrencyData> RewardLuffy; // special 3
    double RatioChatJessica = 0.5;             // special 4
    double BaseCurrencyJessica = 1000;
    float RateCurrencyJessica = 2;
    float CoolDownCoinJessica = 4;
    float MoveSpeedSabelmont = 0.5f; // special 5
    float CDTChatSabelmont = 6;
    float RadiusChatSabelmont = 5;
    std::vector<RateCurrencyData> RewardShiba; // special 6
    float RadiusSuperMan = 1.5f;               // special 7
    float TimeLazerSuperMan = 0.2f;
    float DelayShootJean = 5; // special 8
    float RadiusChatJean = 5;
    float MachineSpeedGoku = 0.5f; // special 9
    double BaseCoinWonder = 300;   // special 10
    float RatioCoinWonder = 1;
    double BaseDiamondWonder = 30;
    float TimeFlipCard = 0.75f;
    float TimeWarning = 10;
    std::vector<RateCurrencyData> RewardSanta; // special 11
    float RateCurrencyAthlete = 2;             // special 12
    float FoodSpeedFireMan = 2;                // special 13
    double BaseCurrencyRickKid = 1000;         // special 14
    float RateCurrencyRickKid = 2;
    float OrderFlightAttendant = 50; // special 15, in percent
    float FoodSpeedPirate = 2;       // special 16
    float FoodSpeedNinja = 2;        // special 17

    // Analytics: the length and the number of the buckets of time since launch.
    std::uint64_t Between = 40;
    std::uint64_t MaxBetween = 5;

    JSON_MEMBERS(OrderTime, BaseMoveSpeed, CarMoveSpeed, BaseOrderSpeed, BaseCookingSpeed, UpMoveSpeed, UpOrderSpeed,
                 UpCookingSpeed, MaxMoveSpeed, ValueTip, CDTChat, TimeShowChat, SpawnHighLevel, MaxMoveSpeedSpecial,
                 IdTutorialSpecial, AnimProgressStar, MaxBuy, GenTime, TimeShowHand, TimeShowHandMerge, CountHandMerge,
                 CountDownHand, CountDownHandMove, CurrencyMiner, RatioZephyrix, BaseZephyrix, CurrencyPoint,
                 TimeDelayVibrate, CurrencyLottoVip, ValueBooster, TimeBooster, LevelBooster, TutorialBooster,
                 RateMoveSpeedBooster, SumTimeOfflineRw, WaitingTime, SpeedJump, PerfectDish, PosGift, EquipmentGolden,
                 RarityGolden, SpecialGolden, IdTutorialChest, TimesOpenChest, DecreaseRateSpecial, RewardSeason,
                 RaritySpecialRewardSeason, SpecialSeason, DecreaseRateSeason, DateSeason, RandomSeason, TimeAdsOpen,
                 MaxStars, TimeDelayPress, DecreaseDelayPress, AllProfit, BaseBoostCurcency, TutorialShop,
                 SpecialClosetpack, Between, MaxBetween, RateTipPoint, ValueTipPoint, RateUpgradePoint,
                 ValueUpgradePoint, ValueTipLotto, TicketSpinLotto, DelaySpinLotto, TimeSpinLotto, RewardSpinLotto,
                 StepSpinLotto, ClaimSpinLotto, TutorialUniverse, DelayShuttleUniverse, TimeSkillTut, TimeDelayChat,
                 RewardLuffy, ValueQuorrin, BaseQuorrin, RewardSanta, MoveSpeedSabelmont, CDTChatSabelmont,
                 RadiusChatSabelmont, RewardShiba, MachineSpeedGoku, RadiusSuperMan, TimeLazerSuperMan, BaseCoinWonder,
                 RatioCoinWonder, BaseDiamondWonder, TimeFlipCard, TimeWarning, RadiusSpiderMan, AmountSilkSpiderMan,
                 BaseCurrencySpiderMan, RateCurrencySpiderMan, RateSilkCurrencySpiderMan, RatioChatJessica,
                 BaseCurrencyJessica, RateCurrencyJessica, CoolDownCoinJessica, BaseCurrencyBatman, RateCurrencyBatman,
                 DelayShootJean, RadiusChatJean, FoodSpeedFireMan, FoodSpeedNinja, FoodSpeedPirate,
                 OrderFlightAttendant, RateCurrencyAthlete, MaxMoveSpeedAthlete, BaseCurrencyRickKid,
                 RateCurrencyRickKid, TutorialRookie, TimeRookie, MaxPiggyBank, TutorialHelper, CooldownTimeHelper,
                 ExistButtonHelper, RandomSpecialHelper, ExistSpecialHelper, FreeHelper, TimeScrollOffer,
                 TimeScrollPackage, RadiusAnimal, SpeedAnimal, WaitAnimal, CountNotiLeaderBoard, MultiRandomCompleteBot,
                 MaxRandomCompleteBot, MaxMinuteOfflineBot, ValueMinuteOfflineBot, DayLeaderBoard, CurrencyDiscord);
};
