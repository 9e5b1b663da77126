/*
 * Declares a queued screen whose state lasts one turn: the chest and its effect are spawned during
 * the turn and despawned when it settles.
 */
#pragma once

#include "engine/scene/ObjectPool.h"
#include "specials/popups/UISkillScreen.h"

class Skeleton;
class UICurrency;

/// Opens a character's gift box and shows its `SkillPrize`, which the callback grants.
class UIOpenChestSkill : public UISkillScreen
{
public:
    void Open();
    void Back() override;

    void Bind(Binder& binder) override;

private:
    void Present() override;
    void Settle() override;
    void OnComplete(const std::string& clip);
    void OnEvent(const std::string& event);

    Ref<Node> container;
    Prefab<> fxOpen;
    Ref<Node> objOpen;
    Ref<Node> objContinue;
    Ref<UICurrency> uiCurrency;
    Ref<Node> objcard;
    PooledRef<Skeleton> sg;
    PooledRef<Node> fx;
    // Set when the birth clip ends and cleared by the first tap.
    bool isClick = false;
};
