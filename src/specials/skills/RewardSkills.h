#pragma once

#include "specials/skills/BaseSkill.h"

class SkillRickKid;

/// Does the books, and finds money in them.
class SpecialSkill0 : public BaseSkill
{
public:
    explicit SpecialSkill0(Worker* worker);
    void Play() override;

private:
    Routine Tally();
};

/// Flings noodles at those nearby, and reels in a coin with each.
class SpecialSkill1 : public BaseSkill
{
public:
    explicit SpecialSkill1(Worker* worker);
    void Play() override;
    void Complete() override;
    void Stop() override;

private:
    /// Other chefs for a chef, else guests.
    std::vector<PooledRef<Human>> Find() const;
    Routine Fling();

    RoutineHandle handle;
};

/// Steps aside to busk, and is paid when the tune ends.
class SpecialSkill2 : public BaseSkill
{
public:
    explicit SpecialSkill2(Worker* worker);
    void Play() override;
    void Stop() override;
};

/// Charms every guest inside, and is paid for each when the charm ends.
class SpecialSkill4 : public BaseSkill
{
public:
    explicit SpecialSkill4(Worker* worker);
    void Play() override;
    void Stop() override;

private:
    void MoveY();
    void Skill();
    Routine Charm(std::vector<PooledRef<Human>> guests);

    RoutineHandle charm;
};

/// Holds up a coin press that pays at every tap.
class SpecialSkill14 : public BaseSkill
{
public:
    explicit SpecialSkill14(Worker* worker);
    void Play() override;
    void Stop() override;

private:
    PooledRef<SkillRickKid> uiHand;
};
