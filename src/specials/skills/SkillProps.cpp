/*
 * Runs the props that skills put on the floor: beams that follow their target, a press that pays
 * by the tap, and a box that pays once. They are configured through `Set` after being spawned,
 * which has to overwrite what an earlier use left behind. The box either times out and pays
 * directly, or is opened and leaves the paying to a popup.
 */
#include "specials/skills/SkillProps.h"

#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/stations/Price.h"
#include "specials/popups/UIOpenChestSkill.h"

REGISTER_COMPONENT(SkillEffect);
REGISTER_COMPONENT(Lazer);
REGISTER_COMPONENT(SilkSpiderman);
REGISTER_COMPONENT(SkillRickKid);
REGISTER_COMPONENT(GiftBoxSkill);

namespace
{
// The index of `SpecialSkill3` in the table of skills; `Open` uses it to tell the two kinds of box
// apart.
constexpr int beachcomber = 3;
} // namespace

void SkillEffect::OnDisable()
{
    PoolManager::Despawn(this);
}

void Lazer::Bind(Binder& binder)
{
    BIND(sa);
    BIND(offset);
    BIND(targetOffset);
}

void Lazer::Set(Node* from, Node* to)
{
    start = from;
    target = to;
    // A skeleton without a skin for this currency keeps the one it has.
    if (const std::string key = Utils::GetCurrency(CurrencyType::Coin); sa->HasSkin(key))
        sa->SetSkin(key);
    sa->Play("Idle");
    tick.RegisterTick({this, &Lazer::Tick});
}

void Lazer::Tick()
{
    // The tick removes itself once the beam or either end is gone; `Set` registers it again for
    // the next use.
    if (!IsActiveAndEnabled() || !start || !target || !target->IsActiveInScene())
        return tick.RemoveTick();
    SetPosition(start->Position() + offset);
    sa->SetBonePosition("Target", target->Position() + targetOffset);
}

void SilkSpiderman::Bind(Binder& binder)
{
    Lazer::Bind(binder);
    BIND(effStealCoinPrb);
}

void SilkSpiderman::OnWake()
{
    sa->EventFired.AddListener({this, &SilkSpiderman::OnEvent});
}

void SilkSpiderman::OnEvent(const std::string&, const std::string& event)
{
    // The target may have left since the throw. The coin appears at the bone that `Tick` keeps on
    // the target.
    if (event == "attack" && target && target->IsActiveInScene())
        PoolManager::Spawn(effStealCoinPrb)->SetPosition(sa->BonePosition("Target"));
}

void SkillRickKid::Bind(Binder& binder)
{
    BIND(effDummy);
    BIND(content);
    BIND_ACTION(TakeCoin);
}

void SkillRickKid::Set(double amount)
{
    value = amount;
    // A press from the pool may still hold the count of its last use.
    tap = 0;
}

void SkillRickKid::TakeCoin()
{
    ++tap;
    Pay();
    EffCoin();
    // Credited and saved at each tap, so `Hide` has only the count left to report.
    DataManager::Save->User()->IncreaseCurrency(Utils::LevelCurrency(), value);
    DataManager::Save->User()->Save();
}

void SkillRickKid::Pay() const
{
    Price* label = PoolManager::Spawn(effDummy);
    label->SetPosition(content->Position());
    label->Set(Utils::LevelCurrency());
    label->Set(value);
}

void SkillRickKid::EffCoin() const
{
    const NodeTemplate burst =
        ResourceManager::S()->LoadObject("Prefabs/EffTip/" + Utils::GetCurrency(CurrencyType::Coin));
    PoolManager::Spawn(burst)->SetPosition(Position());
}

void SkillRickKid::Hide() const
{
    AppManager::Analytics->OnClickRickKid(tap);
}

void GiftBoxSkill::Bind(Binder& binder)
{
    BIND(EffGiftBox);
    BIND(sg);
    BIND_ACTION(Open);
}

void GiftBoxSkill::Set(Callback reward, const CurrencyData& prize, float timeExit, int special)
{
    callback = std::move(reward);
    data = prize;
    id = special;
    handle = StartRoutine(this, Wait(timeExit));
}

Routine GiftBoxSkill::Wait(float timeExit)
{
    sg->Play("Born");
    co_await Seconds(sg->ClipLength("Born"));
    sg->Play("Idle", true);
    // Counted from the end of the first clip: with a clip of 0.5 seconds and a `timeExit` of 10,
    // the box goes after 10.5.
    co_await Seconds(timeExit);
    // Pays before `SpawnEff` puts away the box, which owns this routine.
    callback();
    SpawnEff();
}

void GiftBoxSkill::Open()
{
    // Stops the countdown first; otherwise it could pay the same prize that the popup is about to
    // hand out.
    handle.Stop();
    SpawnEff();
    MainGameScene::S()->Show<UIOpenChestSkill>(SkillPrize{id, data, callback});
    if (id == beachcomber)
        AppManager::Analytics->OnClickChestLuffy();
    else
        AppManager::Analytics->OnClickGiftSanta();
}

void GiftBoxSkill::SpawnEff()
{
    // The effect takes the box's position, so it is placed before the box goes back to the pool.
    PoolManager::Spawn(EffGiftBox)->SetPosition(Position());
    PoolManager::Despawn(this);
}
