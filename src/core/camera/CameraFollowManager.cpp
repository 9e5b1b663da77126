/*
 * Stands between scene objects and the follow and shake components, which come from markup or else
 * from the main camera's node. FollowTime lends the view to one target: it sets the follow list
 * aside, waits, and puts it back.
 */
#include "core/camera/CameraFollowManager.h"

#include "engine/markup/Binder.h"

void CameraFollowManager::OnWake()
{
    Claim(this);
    cam = Camera::Main();
    if (cam && !follow)
        follow = cam->GetNode()->Get<CameraFollow>();
    if (cam && !shake)
        shake = cam->GetNode()->Get<CameraShake>();
}

void CameraFollowManager::AddFollowTarget(Node* target, Vec2 influence, float duration, Vec2 offset)
{
    if (follow)
        follow->AddTarget(target, influence, duration, offset);
}

void CameraFollowManager::RemoveFollowTarget(Node* target, float duration)
{
    if (follow)
        follow->RemoveTarget(target, duration);
}

void CameraFollowManager::FollowTime(Node* target, float timeGo, float timeBack, float timeStay)
{
    // Tested before the routine starts, because Look uses `follow` directly.
    if (follow)
        StartEngineRoutine(this, Look(target, timeGo, timeBack, timeStay));
}

Routine CameraFollowManager::Look(Ref<Node> target, float timeGo, float timeBack, float timeStay)
{
    // Emptying the list leaves the new target as the only one pulling on the view.
    const std::vector<CameraFollow::Target> before = std::exchange(follow->targets, {});
    AddFollowTarget(target, {1, 1}, timeGo);
    // With 1 second to go, 2 to stay and 0.5 to return, the target is released after 3 seconds and
    // the old list is back after 3.5.
    co_await Seconds(timeGo + timeStay);
    RemoveFollowTarget(target, timeBack);
    co_await Seconds(timeBack);
    // Replaces the list as a whole, so targets added or removed during the look do not outlast it.
    follow->targets = before;
}

void CameraFollowManager::Shake(const std::string& preset)
{
    if (shake)
        shake->Shake(preset);
}

void CameraFollowManager::Bind(Binder& binder)
{
    BIND_OPTIONAL(follow);
    BIND_OPTIONAL(shake);
    BIND_ACTION(Shake);
}

REGISTER_COMPONENT(CameraFollowManager);
