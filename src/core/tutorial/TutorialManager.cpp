/*
 * Decides when a tutorial may start and what its steps do to the overlay. Both halves read one
 * table: iConditionInit checks a row's predecessor and levels, then asks SuitsTheMoment for what a
 * row cannot express, while Handler uses the row's last step and Tidy value. A tutorial without a
 * row cannot start. The last step calls Complete from inside Handler, so the record is closed
 * before Perform goes on.
 */
#include "core/tutorial/TutorialManager.h"

#include "core/tutorial/UITutorial.h"
#include "playerdata/DatasaveManager.h"

#include <climits>

namespace
{
/// What the last step takes off the screen.
enum class Tidy
{
    Nothing,
    Hand,
    HandAndText
};

/// Levels of the first zone.
struct Levels
{
    int first;
    // Both ends are included: On(1) admits level 1 alone, and From(3) admits level 3 and
    // everything above.
    int last = INT_MAX;
};

struct Rule
{
    int tut;
    /// The tutorial that must be finished first, if any.
    int after;
    /// None means anywhere.
    std::optional<Levels> levels;
    // Counted from 1, the value Manager::Init gives CurStep. With 3 here, steps 1 and 2 only move
    // on and step 3 finishes the tutorial.
    int lastStep;
    Tidy tidy;
};

constexpr Levels On(int level)
{
    return {level, level};
}

constexpr Levels From(int level)
{
    return {level};
}

// clang-format off
constexpr Rule rules[] = {
    {Tut::UnlockStation,       0,                   On(0),   3, Tidy::Hand},
    {Tut::UpgradeStation,      Tut::UnlockStation,  On(0),   2, Tidy::Hand},
    {Tut::Upgrades,            Tut::UpgradeStation, On(0),   2, Tidy::Hand},
    {Tut::Renovate,            Tut::Upgrades,       On(0),   2, Tidy::Hand},
    {Tut::Booster,             Tut::Upgrades,       On(0),   1, Tidy::Hand},
    {Tut::GiftBox,             Tut::Upgrades,       On(0),   1, Tidy::HandAndText},
    {Tut::StaffReset,          Tut::Booster,        On(1),   1, Tidy::Nothing},
    {Tut::StaffButton,         Tut::StaffReset,     On(1),   1, Tidy::HandAndText},
    {Tut::SecondGiftBox,       Tut::StaffButton,    On(1),   1, Tidy::HandAndText},
    {Tut::Merge,               Tut::SecondGiftBox,  On(1),   1, Tidy::HandAndText},
    {Tut::Tip,                 Tut::Merge,          On(1),   1, Tidy::HandAndText},
    {Tut::Chest,               Tut::Tip,            On(2),   1, Tidy::Hand},
    {Tut::Collection,          Tut::Chest,          On(2),   2, Tidy::Hand},
    {Tut::Shop,                Tut::Collection,     On(2),   3, Tidy::Hand},
    {Tut::Package,             Tut::Shop,           On(2),   1, Tidy::Nothing},
    {Tut::Zephyrix,            0,                   From(1), 2, Tidy::Hand},
    {Tut::Miner,               Tut::Zephyrix,       From(2), 2, Tidy::Hand},
    {Tut::Season,              Tut::Miner,          From(3), 3, Tidy::Hand},
    {Tut::SpecialCard,         Tut::Season,         From(3), 1, Tidy::Hand},
    {Tut::SpecialScreen,       Tut::SpecialCard,    From(3), 3, Tidy::Hand},
    {Tut::Skill,               Tut::SpecialScreen,  {},      1, Tidy::Hand},
    {Tut::Rookie,              0,                   From(1), 1, Tidy::Nothing},
    {Tut::HelperButton,        0,                   From(4), 1, Tidy::Nothing},
    {Tut::HelperInvite,        Tut::HelperButton,   From(4), 3, Tidy::Hand},
    {Tut::LeaderBoard,         0,                   {},      1, Tidy::Nothing},
    {Tut::Rate,                0,                   {},      1, Tidy::Nothing},
    {Tut::UniverseOffer,       0,                   {},      1, Tidy::Nothing},
    {Tut::UniverseIcon,        0,                   {},      1, Tidy::Nothing},
    {Tut::UniverseLeaderBoard, 0,                   {},      1, Tidy::Nothing},
};
// clang-format on

const Rule* FindRule(int tut)
{
    // The first row with this number wins, so a second row for the same tutorial would have no
    // effect.
    const Rule* rule = std::ranges::find(rules, tut, &Rule::tut);
    return rule == std::end(rules) ? nullptr : rule;
}

int OpenStations()
{
    const auto stations = DataManager::Save->Machine()->Dictionary.Values();
    return static_cast<int>(std::ranges::count_if(stations, &MachineSave::IsOpen));
}

/// What a tutorial asks for beyond its row of the table.
bool SuitsTheMoment(int tut, const UserSave& user, const TutorialSave& record)
{
    const bool inRestaurant = !DatasaveManager::IsOnSideMap();
    switch (tut)
    {
    case Tut::Zephyrix:
        // The row already limits this to level 1 and up in zone 0. At level 1, Tip must be
        // finished, the end of that level's chain in the table; from level 2 on it is Collection,
        // which itself needs Tip by way of Chest.
        return record.CurTut != Tut::Shop && record.IsComplete(user.Level == 1 ? Tut::Tip : Tut::Collection);
    case Tut::Miner:
        return inRestaurant && record.CurTut != Tut::Shop && record.IsComplete(Tut::Collection);
    case Tut::Season:
    case Tut::SpecialCard:
    case Tut::SpecialScreen:
        return inRestaurant;
    case Tut::StaffButton:
        // Its one tap must bring somebody: a full team waits for a merge to make room.
        return !DataManager::Save->Human()->KindsToHire().empty();
    case Tut::Rate:
        // In zone 0 this needs level 3 and at least three open stations. In any other zone it
        // needs level 0, and stations are not counted.
        return user.Zone == 0 ? user.Level == 3 && OpenStations() > 2 : user.Level == 0;
    case Tut::UniverseOffer:
        return !inRestaurant;
    default:
        return true;
    }
}

/// These steps open a screen, which brings its own hand a little later.
bool LeadsIntoScreen(int tut, int step)
{
    // Step 3 is the last one for both, so there the hand goes by the Tidy value of their rows
    // instead.
    if (tut == Tut::SpecialScreen || tut == Tut::HelperInvite)
        return step == 1 || step == 2;
    return tut == Tut::Season && step == 1;
}
} // namespace

bool TutorialManager::iConditionInit(int tut) const
{
    const UserSave& user = *DataManager::Save->User();
    const TutorialSave& record = *DataManager::Save->Tutorial();
    const Rule* rule = FindRule(tut);
    // An after of 0 means no predecessor, just as a CurTut of 0 means no current tutorial.
    if (!rule || (rule->after != 0 && !record.IsComplete(rule->after)))
        return false;
    // A row with levels also demands zone 0, so On(0) fails at level 0 of zone 1. A row with {}
    // skips the whole test, zone included.
    if (rule->levels && (user.Zone != 0 || user.Level < rule->levels->first || user.Level > rule->levels->last))
        return false;
    return SuitsTheMoment(tut, user, record);
}

std::optional<bool> TutorialManager::Handler(int tut, int step)
{
    if (LeadsIntoScreen(tut, step))
        UI()->HideHand();
    const Rule* rule = FindRule(tut);
    // False makes Perform raise CurStep. For Collection, step 1 returns here and step 2 becomes
    // current; step 2 is its last and goes on below.
    if (!rule || step != rule->lastStep)
        return false;

    // The old hand and text go before Complete, whose post and actions may start another tutorial
    // that shows its own.
    if (rule->tidy != Tidy::Nothing)
        UI()->HideHand();
    if (rule->tidy == Tidy::HandAndText)
        UI()->HideText();
    Complete(tut);
    // Holds the player still until the box lands. Only the box's tutorial takes this lock away again.
    if (tut == Tut::StaffButton && !DataManager::Save->Tutorial()->IsComplete(Tut::SecondGiftBox))
        UI()->ShowLock(LockType::Transparent);
    // True keeps Perform from raising CurStep, which by now is 0 or belongs to a tutorial started
    // meanwhile.
    return true;
}
