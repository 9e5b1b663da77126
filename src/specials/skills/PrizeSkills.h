#pragma once

#include "specials/skills/BaseSkill.h"

struct RateCurrencyData;

/// A skill that draws its prize from a weighted list.
class PrizeSkill : public BaseSkill
{
public:
    /// Coins are a multiple of the income, times `factor`; any other prize is as listed.
    CurrencyData DataCurrency(float factor) const;

protected:
    PrizeSkill(Worker* worker, const std::vector<RateCurrencyData>& reward);

    /// Makes diamonds likelier, at an equal cost to every other prize.
    void ApplyStar4(const SkillData& star);
    /// Puts "Skill/" + `box` on the floor with a prize in it.
    void DropBox(std::string_view box);

private:
    const std::vector<RateCurrencyData>& reward;
    std::vector<float> rate;
};

/// Hauls in a crate from the beach.
class SpecialSkill3 : public PrizeSkill
{
public:
    explicit SpecialSkill3(Worker* worker);
    void Play() override { DropBox("GiftBoxLuffy"); }
};

/// Delivers a parcel.
class SpecialSkill11 : public PrizeSkill
{
public:
    explicit SpecialSkill11(Worker* worker);
    void Play() override { DropBox("GiftBoxSanta"); }
};

/// Deals a game of cards.
class SpecialSkill6 : public PrizeSkill
{
public:
    explicit SpecialSkill6(Worker* worker);
    void Play() override;
};

/// Sets a memory game.
class SpecialSkill10 : public BaseSkill
{
public:
    explicit SpecialSkill10(Worker* worker);
    void Play() override;

private:
    /// Four pairs of dishes, and the diamond.
    static std::vector<int> InitData();
};
