#pragma once

#include "restaurant/registries/DictionaryStat.h"
#include "specials/skills/BaseSkill.h"

class PositionCook;

/// A skill that raises global stats while it plays.
class StatSkill : public BaseSkill
{
public:
    void Stop() override;

protected:
    using BaseSkill::BaseSkill;
    void Raise(Stat stat, float bonus);

private:
    std::vector<StatData> bonuses;
};

/// Calls the stroke, and every worker walks faster.
class SpecialSkill5 : public StatSkill
{
public:
    explicit SpecialSkill5(Worker* worker);
    void Play() override;
    void Stop() override;

private:
    Routine Chat();
    void Eff(Worker* mate);
};

/// Steps aside to work the bellows, and every station cooks faster. With five stars every guest tips.
class SpecialSkill9 : public StatSkill
{
public:
    explicit SpecialSkill9(Worker* worker);
    void Play() override;
    void Stop() override;

private:
    void Skill();
    void Eff(PositionCook* cook);
};

/// Pedals for all she is worth.
class SpecialSkill12 : public BaseSkill
{
public:
    explicit SpecialSkill12(Worker* worker);
    void Play() override;
    void Stop() override;

private:
    void SetSpeed(float speed);
};
