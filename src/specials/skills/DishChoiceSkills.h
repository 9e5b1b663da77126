#pragma once

#include "specials/skills/BaseSkill.h"

#include <optional>

/// A skill that favours one dish of the player's choice, until its timer on the HUD is full.
class DishChoiceSkill : public BaseSkill
{
public:
    float Factor() const { return value * ratioValue; }

    void Play() override;
    /// The player has chosen.
    void Skill(int dish);
    /// The player has not: the skill is ready again.
    void Cancel();
    void Complete() override;
    void Stop() override;
    void ShowChat(bool myself, const std::vector<Human*>& humans = {}) override;

protected:
    using BaseSkill::BaseSkill;
    virtual void Favour(float factor) = 0;
    virtual void Undo(float factor) { Favour(1 / factor); }

private:
    void Withdraw();

    /// The factor that is applied, while one is.
    std::optional<float> post;
};

/// The dish cooks faster.
class SpecialSkill13 : public DishChoiceSkill
{
public:
    explicit SpecialSkill13(Worker* worker);

private:
    void Favour(float factor) override;
};

/// The dish is ordered more often; the factor is its share of the orders, in percent.
class SpecialSkill15 : public DishChoiceSkill
{
public:
    explicit SpecialSkill15(Worker* worker);

private:
    void Favour(float factor) override;
    void Undo(float factor) override;
};

/// The dish earns more.
class SpecialSkill16 : public DishChoiceSkill
{
public:
    explicit SpecialSkill16(Worker* worker);

private:
    void Favour(float factor) override;
};

/// The dish's station levels up for less.
class SpecialSkill17 : public DishChoiceSkill
{
public:
    explicit SpecialSkill17(Worker* worker);

private:
    void Favour(float factor) override;
};
