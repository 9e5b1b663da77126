/*
 * Draws prizes by weight and hands them over through a box on the floor, a card game or a memory
 * game. `PrizeSkill` keeps its own copy of the rates, which a star may shift, and `DataCurrency`
 * makes each draw from them. The skill completes through a callback that it gives to the box or
 * popup.
 */
#include "specials/skills/PrizeSkills.h"

#include "core/base/Utils.h"
#include "core/config/GameConfig.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "database/DatabaseManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/actors/Worker.h"
#include "specials/minigames/UICardFlip.h"
#include "specials/minigames/UIMiniGame.h"
#include "specials/skills/SkillProps.h"

// The list is held by reference and has to outlive the skill. Its rates are copied, so a star
// changes this skill's odds and not the config.
PrizeSkill::PrizeSkill(Worker* worker, const std::vector<RateCurrencyData>& reward) : BaseSkill(worker), reward(reward)
{
    for (const RateCurrencyData& prize : reward)
        rate.push_back(prize.Rate);
}

void PrizeSkill::ApplyStar4(const SkillData& star)
{
    float gained = 0;
    std::vector<size_t> others;
    for (size_t i = 0; i < rate.size(); ++i)
    {
        if (reward[i].Currency.Type != CurrencyType::Diamond)
        {
            others.push_back(i);
            continue;
        }
        // Taken from the rate before it is raised. With a star value of 0.5, rates of 10 for
        // diamonds and 50 and 40 for the rest become 15, 47.5 and 37.5: the 5 gained is split over
        // two, and the sum stays 100.
        gained += rate[i] * star.Value;
        rate[i] *= 1 + star.Value;
    }
    for (const size_t other : others)
        rate[other] -= gained / static_cast<float>(others.size());
}

CurrencyData PrizeSkill::DataCurrency(float factor) const
{
    // `rate` has the order of `reward`, so the index drawn fits both.
    const CurrencyData& prize = reward.at(Helper::RandomIndexRate(Helper::RateNormalized(rate))).Currency;
    return prize.Type == CurrencyType::Coin ? CurrencyData(Utils::LevelCurrency(), prize.Value * Income() * factor)
                                            : prize;
}

void PrizeSkill::DropBox(std::string_view name)
{
    BaseSkill::Play();
    ShowChat(true);
    const Prefab<GiftBoxSkill> giftBoxPrb = ResourceManager::S()->LoadObject(fmt::format("Skill/{}", name));
    GiftBoxSkill* box = PoolManager::Spawn(giftBoxPrb, worker->GetNode()->Parent());
    box->SetPosition(worker->Position());

    // The scene owns this, for the box pays even when the character has gone.
    const CurrencyData prize = DataCurrency(ratioValue);
    const Callback reward(MainGameScene::S().Get(), [prize, complete = Callback(this, &BaseSkill::Complete)] {
        MainGameScene::S()->Loot->Loot(prize);
        complete();
    });
    // The box gets the same draw that the callback pays, so the two cannot differ.
    box->Set(reward, prize, ExitTime(), Id());
}

SpecialSkill3::SpecialSkill3(Worker* worker) : PrizeSkill(worker, Config().RewardLuffy)
{
    RegisterApplyStar(topStar, {this, &SpecialSkill3::ApplyStar4});
}

SpecialSkill11::SpecialSkill11(Worker* worker) : PrizeSkill(worker, Config().RewardSanta) {}

SpecialSkill6::SpecialSkill6(Worker* worker) : PrizeSkill(worker, Config().RewardShiba)
{
    RegisterApplyStar(topStar, {this, &SpecialSkill6::ApplyStar4});
}

void SpecialSkill6::Play()
{
    BaseSkill::Play();
    CardDeal deal{.callback = {this, &BaseSkill::Complete}};
    // Each card is a draw of its own, so prizes can repeat. The factor of 1 leaves `ratioValue`
    // out.
    for (CurrencyData& prize : deal.currencies)
        prize = DataCurrency(1);
    MainGameScene::S()->Show<UICardFlip>(deal);
}

SpecialSkill10::SpecialSkill10(Worker* worker) : BaseSkill(worker, Config().RatioCoinWonder) {}

void SpecialSkill10::Play()
{
    BaseSkill::Play();
    MainGameScene::S()->Show<UIMiniGame>(MemoryDeal{ExitTime(), ratioValue, InitData(), {this, &BaseSkill::Complete}});
}

std::vector<int> SpecialSkill10::InitData()
{
    constexpr int pairs = 4;
    std::vector<DishType> ids = EnumValues<DishType>();
    // Shuffling the whole list and taking its head gives four different dishes. The faces
    // themselves are returned pair by pair, with the unpaired diamond last: nine in all.
    Helper::Shuffle(ids);
    std::vector<int> faces;
    for (int i = 0; i < pairs; ++i)
        faces.insert(faces.end(), 2, static_cast<int>(ids[i]));
    faces.push_back(DataMiniGame::diamondFace);
    return faces;
}
