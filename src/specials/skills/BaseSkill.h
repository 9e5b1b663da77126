#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

class Human;
class Worker;

/// The skill of a special character, made and dropped by its worker.
// TODO: BaseSkill is hollow: the cooldown, the play's duration, the star bonuses and the chat are missing.
class BaseSkill : public Object
{
public:
    /// The skill of that special; none for an id without one.
    // TODO: make SpecialSkill0 to SpecialSkill17 here.
    static std::shared_ptr<BaseSkill> Create(int /*special*/, Worker* /*worker*/) { return nullptr; }

    /// Whether the worker shows the ready icon.
    bool CanPlay() const { return false; }
    virtual void Play() { Playing = true; }
    /// Its own line, or else one from each of `humans`.
    virtual void ShowChat(bool /*myself*/, const std::vector<Human*>& /*humans*/ = {}) {}
    /// Applies every star that the character has.
    void ApplyStar() {}
    /// Ends its timers, undoes its bonuses and lets go of the worker.
    void Remove() { Playing = false; }

    bool Playing = false;
    /// The dish that it works on, for a skill that picks one.
    int Dish = -1;
    float ratioValue = 1;
};
