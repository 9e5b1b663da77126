/*
 * Switches the parts of a worker that the player sees and touches: its draw depth, level badge,
 * input handles and skill icon. The level itself lives in the worker's save; a level-up plays its
 * effect here and passes the new value to `SetLevel`. A skill starts with `Enable`, which shows
 * the icon and makes the worker selectable, and ends with `Active`, which hides the icon and hands
 * over to `PlaySkill`.
 */
#include "restaurant/actors/WorkerParts.h"

#include "core/behaviours/AutoDestroyObject.h"
#include "core/behaviours/Effects.h"
#include "core/behaviours/Movers.h"

#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/FloorTouch.h"
#include "engine/markup/SceneBuilder.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/Worker.h"

namespace
{
/// Where a worker is drawn: among the furniture, or over the tutorial's lock.
struct Depth
{
    int layer;
    int figure;
    int canvas;
};

// The canvas stays one step or more above the figure in both depths: 8 over 6 on the floor, 302
// over 301 when lifted.
constexpr Depth onFloor{0, 6, 8};
constexpr Depth lifted{uiLayer, 301, 302};
} // namespace

void HighlightHuman::Enable(bool value)
{
    const Depth& depth = value ? lifted : onFloor;
    content->GetNode()->layer = depth.layer;
    content->sortingOrder = depth.figure;
    canvas->sortingOrder = depth.canvas;
}

void HighlightHuman::Bind(Binder& binder)
{
    BIND(content);
    BIND(canvas);
}

void LevelHuman::Set(int level)
{
    txtLevel->SetText(std::to_string(level + 1));
}

void LevelHuman::Active(bool shown)
{
    objLevel->SetActive(shown);
}

void LevelHuman::Up()
{
    EffLevelUp();
    worker->SetLevel(worker->Save()->Level + 1);
}

void LevelHuman::Recruit(int level)
{
    // Never lowers a level: with a saved level of 4, recruiting at 4 or at 2 changes nothing.
    if (worker->Save()->Level >= level)
        return;
    if (worker->IsSpecial())
    {
        // For a special the level goes straight into the save, with no effect and no `SetLevel`.
        worker->Save()->SetLevel(level);
        DataManager::Save->Human()->Save();
        return;
    }
    EffLevelUp();
    worker->SetLevel(level);
}

void LevelHuman::EffLevelUp()
{
    // An effect that is still playing goes back to the pool first, so quick level-ups do not pile
    // up.
    effect.Despawn();
    effect = PoolManager::Spawn(effLevelUp, GetNode());
    if (Node* words = effect->Find("rise"))
    {
        const Vec2 from = effect->Find("riseFrom")->Position();
        const Vec2 to = effect->Find("riseTo")->Position();
        // Dividing by `Exit()` makes the pace follow the length of the path: 90 units with an
        // `Exit()` of 1.5 give 60. A prefab with "rise" must also have "riseFrom" and "riseTo".
        words->Get<DOMoveObject>()->Set(from, to, Distance(from, to) / effect->Get<AutoDestroyObject>()->Exit(), false);
    }
    if (auto* figure = GetNode()->GetInChildren<FlashSkeletonAnimation>())
        figure->Flash(FlashSkeletonAnimation::bought);
}

void LevelHuman::Bind(Binder& binder)
{
    BIND(worker);
    BIND(objLevel);
    BIND(txtLevel);
    BIND(effLevelUp);
}

void LeanHuman::EnableSelect(bool value)
{
    select->SetEnabled(value);
}

void LeanHuman::EnableDrag(bool value)
{
    drag->SetEnabled(value);
}

void LeanHuman::EnableDropable(bool value)
{
    dropable->SetEnabled(value);
}

void LeanHuman::EnableDrop(bool value)
{
    drop->SetEnabled(value);
}

void LeanHuman::Bind(Binder& binder)
{
    BIND(drag);
    BIND(select);
    BIND(dropable);
    BIND(drop);
}

bool SkillHuman::IsActive() const
{
    return objSkill->IsActive();
}

std::string SkillHuman::IconName(int special)
{
    if (Constant::SkillUniverse.contains(special))
        return fmt::format("{}_{}", special, Utils::GetCurrency(CurrencyType::Coin));
    return std::to_string(special);
}

void SkillHuman::Enable()
{
    imgSkill->sprite = LoadSprite("SkillSpecial", IconName(worker->Save()->Special));
    objSkill->SetActive(true);
    leanHuman->EnableSelect(true);
    worker->Cl()->Enable(true);
}

void SkillHuman::Disable()
{
    objSkill->SetActive(false);
}

void SkillHuman::Active()
{
    if (!IsActive())
        return;
    // Hidden before the skill plays, so a second tap stops at the check above, and an `Enable`
    // made during `PlaySkill` is not undone.
    Disable();
    worker->PlaySkill();
}

void SkillHuman::Bind(Binder& binder)
{
    BIND(worker);
    BIND(objSkill);
    BIND(imgSkill);
    BIND(leanHuman);
    BIND_ACTION(Active);
}

REGISTER_COMPONENT(HighlightHuman);
REGISTER_COMPONENT(LevelHuman);
REGISTER_COMPONENT(LeanHuman);
REGISTER_COMPONENT(SkillHuman);
