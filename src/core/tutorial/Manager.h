#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/base/Event.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <set>

class TutorialManager;

namespace Vorn::Tutorial
{
class UITutorial;

/// Runs tutorials step by step and keeps their record; a subclass supplies the rules. Game code calls it through
/// Tutorial.h, which also says what each operation does.
class Manager : public MonoSingleton<TutorialManager>
{
public:
    static UITutorial* UI();
    /// The overlay if something has made it, or none.
    static UITutorial* Made();

    void RegisterInit(int tut, Callback action);
    void RegisterNext(int tut, int step, Callback action);
    void RegisterComplete(int tut, Callback action);

    bool Init(int tut);
    bool ConditionInit(int tut) const;
    /// Performs the steps in order, each only if it is the current one by then.
    void Next(int tut, std::initializer_list<int> steps);
    bool Check(int tut, int step, const Callback& action = {}) const;
    /// Ignored unless the tutorial is the current one.
    void Complete(int tut);
    /// True: the step finished the tutorial. False: on to the next step. Nothing: stay at this one.
    virtual std::optional<bool> Handler(int /*tut*/, int /*step*/) { return false; }

    void RemoveActive(int tut) { active.erase(tut); }
    /// For records that replace the player's: what was started belonged to the old ones.
    void ClearActive() { active.clear(); }
    /// Forgets every registered action.
    void Clear();

protected:
    virtual bool iConditionInit(int /*tut*/) const { return false; }

private:
    using Actions = std::map<int, Event<>>;

    void Perform(int tut, int step);
    static void Register(Actions& actions, int tut, int key, Callback action);
    static void RunOnce(Actions& actions, int key);

    Actions inits;
    Actions nexts;
    Actions completes;
    /// Started in this run.
    std::set<int> active;
};
} // namespace Vorn::Tutorial
