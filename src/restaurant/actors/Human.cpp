#include "restaurant/actors/Human.h"

#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "engine/markup/SceneBuilder.h"
#include "platform/Clock.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
/// Whether an actor on the floor, or a worker on either mode's roster, goes by this identity.
bool IsInUse(const std::string& identity)
{
    if (DictionaryHuman::S()->ContainKey(identity))
        return true;
    const DatasaveManager* save = DataManager::Save.Get();
    return save && (save->human.HasIdentity(identity) || save->humanUniverse.HasIdentity(identity));
}

/// Hands out the identities of new actors: the kind and the local time in ticks. The ticks are only where the search
/// begins. A level sets up all its staff within one frame, and a roster written on a clock that ran ahead, or on
/// another device, holds identities that this clock has yet to reach; a second actor under one of them would take
/// over the first one's entry, and the first would be lost.
class IdentityClock : public PerRun<IdentityClock>
{
public:
    std::string Next(HumanType type)
    {
        for (last = std::max(Clock::Local().Ticks(), last + 1);; ++last)
            if (std::string identity = fmt::format("{}-{}", type, last); !IsInUse(identity))
                return identity;
    }

private:
    std::int64_t last = 0;
};
} // namespace

void Human::Set(const InitHumanData& init)
{
    InitData(init);
    DictionaryHuman::S()->Add(data.Identity, this);
    Run();
    RegisterListener(EventID::ChangeStat, {this, &Human::OnChangeStat});
}

void Human::InitData(const InitHumanData& init)
{
    data.Identity = init.Identity.empty() ? IdentityClock::S()->Next(data.Type) : init.Identity;
    data.Play(true);
}

void Human::Run()
{
    ai->Enable(true);
    ai->Play(true);
    speedUp->Check();
    anim->Scale(false);
    anim->Play(true);
    move->WakeUp();
    chat->Hide();
    cl->Enable(true);
    Pose(HumanStatus::Idle, data.Direction);
}

void Human::ForceDestroy()
{
    DictionaryHuman::S()->Remove(data.Identity);
    move->Cancel();
    move->WakeUp();
    ai->Play(false);
    data.Status = HumanStatus::None;
    PoolManager::Despawn(this);
    DataManager::Save->Human()->Save();
    RemoveListener(EventID::ChangeStat, {this, &Human::OnChangeStat});
}

void Human::Stop()
{
    ai->Enable(false);
    anim->Play(false);
    move->Stop();
    data.Play(false);
}

void Human::Resume()
{
    ai->Enable(true);
    ai->Play(true);
    anim->Play(true);
    data.Play(true);
    move->Resume();
}

void Human::TelePort(Vec2 position)
{
    ai->Enable(false);
    SetPosition(position);
    ai->Enable(true);
}

void Human::ApplySpeed()
{
    CalculatorSpeed();
    ai->SetSpeed(data.MoveSpeed->Value);
}

float Human::Boosted(float speed)
{
    const float boost = DictionaryStat::S()->Get(Stat::SpeedUp);
    return speed * boost * (boost > 1 ? DataManager::Live->GameConfig.RateMoveSpeedBooster : 1);
}

void Human::OnChangeStat(Stat stat)
{
    if (stat == Stat::SpeedUp)
        speedUp->Check();
    if (stat == Stat::SpeedUp || stat == Stat::WorkerSpeed)
        ApplySpeed();
}

void Human::Pose(HumanStatus status, Direction direction)
{
    data.Status = status;
    data.Direction = direction;
    const bool front = ShowsFront(direction);
    if (status == HumanStatus::Sleep)
        anim->SetAnim(data.AnimSleep, true, true);
    else if (status == HumanStatus::Move)
        anim->SetAnim(front ? data.AnimFrontMove : data.AnimBackMove, true, true);
    else if (status == HumanStatus::Idle)
        anim->SetAnim(front ? data.AnimFrontIdle : data.AnimBackIdle, true, true);
    Flip();
}

void Human::Flip()
{
    const int sign = MirrorSign(data.Direction);
    for (Node* part : flips)
        part->SetScale(part->Scale().WithX(std::copysign(part->Scale().x, static_cast<float>(sign))));
    chat->Flip(sign);
}

void Human::Bind(Binder& binder)
{
    BIND(ai);
    BIND(anim);
    BIND(chat);
    BIND(move);
    BIND(speedUp);
    BIND(cl);
    BIND(content);
    BIND(flips);
}
