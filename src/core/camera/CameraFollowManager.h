#pragma once

#include "engine/draw/Camera.h"
#include "engine/time/Routine.h"

/// Lets scene objects have the camera follow or shake. Each operation does nothing on a camera without that ability.
class CameraFollowManager : public Component, public SceneInstance<CameraFollowManager>
{
public:
    Ref<Camera> cam;

    void AddFollowTarget(Node* target, Vec2 influence, float duration, Vec2 offset = {});
    void RemoveFollowTarget(Node* target, float duration);
    /// Looks at the target for a while, then follows again whatever it followed before.
    void FollowTime(Node* target, float timeGo, float timeBack, float timeStay);
    void Shake(const std::string& preset);

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    Routine Look(Ref<Node> target, float timeGo, float timeBack, float timeStay);

    Ref<CameraFollow> follow;
    Ref<CameraShake> shake;
};
