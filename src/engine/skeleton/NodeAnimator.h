#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/ClipPlayer.h"

#include <memory>

/// Plays the clips of skeletons/clips/ on its node and on descendants: `component="NodeAnimator" clip="Pulse"`.
/// The clip that the markup names starts again whenever the node is switched on.
class NodeAnimator : public Component, public ClipPlayer
{
public:
    NodeAnimator();
    ~NodeAnimator() override;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnUpdate() override { Advance(); }

    const AnimationClip* LookUp(std::string_view name) const override;
    void OnClipMoved() override;

private:
    struct Target;

    void PlayOnce(const std::string& name) { Play(name); }
    void FindTargets();

    const AnimationClip* bound = nullptr;
    std::vector<Target> targets;
};
