/*
 * Creates the skill that belongs to a special id. The id is the index into `makers`, so the order
 * of that table is binding and a new skill goes at its end.
 */
#include "specials/skills/BoostSkills.h"
#include "specials/skills/DishChoiceSkills.h"
#include "specials/skills/DishSkills.h"
#include "specials/skills/PrizeSkills.h"
#include "specials/skills/RewardSkills.h"

namespace
{
// A constructor has no address, so this wraps each one in a function of the same signature.
template <class Kind>
std::shared_ptr<BaseSkill> Make(Worker* worker)
{
    return std::make_shared<Kind>(worker);
}

/// By special id.
constexpr std::shared_ptr<BaseSkill> (*makers[])(Worker*) = {
    Make<SpecialSkill0>,  Make<SpecialSkill1>,  Make<SpecialSkill2>,  Make<SpecialSkill3>,  Make<SpecialSkill4>,
    Make<SpecialSkill5>,  Make<SpecialSkill6>,  Make<SpecialSkill7>,  Make<SpecialSkill8>,  Make<SpecialSkill9>,
    Make<SpecialSkill10>, Make<SpecialSkill11>, Make<SpecialSkill12>, Make<SpecialSkill13>, Make<SpecialSkill14>,
    Make<SpecialSkill15>, Make<SpecialSkill16>, Make<SpecialSkill17>,
};
} // namespace

bool BaseSkill::Exists(int special)
{
    // Eighteen entries allow ids 0 to 17; for others `Create` returns null.
    return special >= 0 && special < std::ssize(makers);
}

std::shared_ptr<BaseSkill> BaseSkill::Create(int special, Worker* worker)
{
    return Exists(special) ? makers[special](worker) : nullptr;
}
