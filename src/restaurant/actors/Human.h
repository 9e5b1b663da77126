#pragma once

#include "core/types/Stat.h"
#include "engine/scene/Component.h"
#include "restaurant/actors/HumanData.h"

class AIHuman;
class AnimationHuman;
class ChatHuman;
class ColliderHuman;
class MoveHuman;
class SpeedUpHuman;
struct HumanSave;

/// Anybody on the floor: a worker, a guest or a car. It lives from `Set` to `ForceDestroy`, and is then reused.
class Human : public Component
{
public:
    /// The entry in the roster; only workers have one.
    HumanSave* Save() const { return save.get(); }
    HumanData* Data() { return &data; }
    const HumanData* Data() const { return &data; }
    AIHuman* Ai() const { return ai; }
    AnimationHuman* Anim() const { return anim; }
    ColliderHuman* Cl() const { return cl; }
    Node* Content() const { return content; }
    ChatHuman* Chat() const { return chat; }
    MoveHuman* Move() const { return move; }

    /// Sets it up after spawning.
    virtual void Set(const InitHumanData& init = {});
    /// Takes it off the floor and back to the pool.
    virtual void ForceDestroy();
    /// `Stop` freezes it, its walk and its bars for a drag, until `Resume`.
    virtual void Stop();
    virtual void Resume();
    /// Shows that pose. Cheap when it is shown already.
    void Set(HumanStatus status, Direction direction)
    {
        if (status != data.Status || direction != data.Direction)
            Pose(status, direction);
    }
    void TelePort(Vec2 position);
    /// Works its speeds out anew.
    void ApplySpeed();

    void Bind(Binder& binder) override;

protected:
    explicit Human(HumanType type) { data.Type = type; }

    virtual void InitData(const InitHumanData& init);
    virtual void Run();
    virtual void CalculatorSpeed() = 0;
    virtual void Pose(HumanStatus status, Direction direction);
    /// A walking speed under the speed-up booster, which applies after any cap.
    static float Boosted(float speed);

    Ref<AIHuman> ai;
    Ref<AnimationHuman> anim;
    Ref<ChatHuman> chat;
    Ref<MoveHuman> move;
    Ref<SpeedUpHuman> speedUp;
    Ref<ColliderHuman> cl;
    Ref<Node> content;
    HumanData data;
    std::shared_ptr<HumanSave> save;

private:
    void OnChangeStat(Stat stat);
    void Flip();

    std::vector<Ref<Node>> flips;
};
