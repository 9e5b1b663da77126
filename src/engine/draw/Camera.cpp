/*
 * Decides which part of the world is seen. The camera enabled last fills a slot kept for the run,
 * and the static methods read the view from there or fall back to a default one. CameraFollow
 * moves the camera's node, while CameraShake only writes an offset, and View adds the two
 * together. Screen canvases are sized from the view, so enabling a camera or changing its size
 * realigns them.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Styles.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Xml.h"
#include "engine/time/GameTime.h"
#include "platform/Log.h"
#include "platform/PerRun.h"

namespace
{
struct MainCamera : PerRun<MainCamera>
{
    Ref<Camera> camera;
};

Rect ViewAround(Vec2 centre, float halfHeight)
{
    // The width follows from the height: a half height of 9.6 gives 19.2 / 1920 = 0.01 units per
    // pixel, so a view of 10.8 by 19.2.
    return Rect::Around(centre, referenceScreen * (2 * halfHeight / referenceScreen.y));
}
} // namespace

Camera* Camera::Main()
{
    return MainCamera::S()->camera;
}

Rect Camera::MainView()
{
    return Main() ? Main()->View() : ViewAround({}, defaultSize);
}

Transform Camera::WorldToScreen()
{
    const Rect view = MainView();
    const float scale = referenceScreen.y / view.Size().y;
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

void Camera::SetOrthographicSize(float value)
{
    viewSize = value;
    Canvas::AlignAll();
}

Rect Camera::View() const
{
    return ViewAround(Position() + shakeOffset, viewSize);
}

void Camera::Bind(Binder& binder)
{
    BIND(background);
    BIND(viewSize);
}

void Camera::OnEnable()
{
    MainCamera::S()->camera = this;
    Canvas::AlignAll();
}

void CameraFollow::AddTarget(Node* target, Vec2 influence, float blendSeconds, Vec2 offset)
{
    const bool blends = blendSeconds > 0;
    targets.push_back({target, influence, offset, blends ? 0.0f : 1.0f, blends ? 1 / blendSeconds : 0});
}

void CameraFollow::RemoveTarget(const Node* target, float blendSeconds)
{
    for (Target& each : targets)
        if (each.node == target && blendSeconds > 0)
            each.blendRate = -1 / blendSeconds;
    if (blendSeconds <= 0)
        std::erase_if(targets, [&](const Target& each) { return each.node == target; });
}

void CameraFollow::OnUpdate()
{
    // A target that has faded to 0 stays until the next update, so the camera has been set exactly
    // on its home before following ends. One still blending in also starts at 0, but its rate is
    // positive.
    std::erase_if(targets, [](const Target& each) { return !each.node || (each.blendRate < 0 && each.weight <= 0); });
    // Home is taken only on the step from no targets to some, since later positions already
    // contain the pull.
    if (!std::exchange(following, !targets.empty()))
        home = Position();
    if (!following)
        return;

    Vec2 pull;
    Vec2 total;
    for (Target& target : targets)
    {
        target.weight = Clamp01(target.weight + target.blendRate * GameTime::Delta());
        pull += (target.node->Position() + target.offset - home) * target.influence * target.weight;
        total += target.influence * target.weight;
    }
    // Dividing by at least 1 lets a lone target at weight 0.5, 4 units away, pull by 2 units,
    // while several full ones are averaged.
    SetPosition(home + Vec2{pull.x / std::max(total.x, 1.0f), pull.y / std::max(total.y, 1.0f)});
}

void CameraShake::Shake(std::string_view preset)
{
    const XmlElement* style = FindStyle("Shake", preset);
    if (!style)
        return Log::Warning("There is no shake preset \"{}\"", preset);
    strength = style->Require<Vec2>("strength");
    frequency = style->Require<float>("frequency");
    left = seconds = style->Require<float>("seconds");
}

void CameraShake::OnUpdate()
{
    if (left <= 0)
        return;
    // Stopping at exactly 0 makes the last offset zero, so the view comes to rest unshifted.
    left = std::max(left - GameTime::RealDelta(), 0.0f);
    const float angle = (seconds - left) * frequency * 360 * radiansPerDegree;
    if (Camera* camera = GetNode()->Get<Camera>())
        camera->shakeOffset = Vec2{std::sin(angle), std::cos(angle * 0.77f)} * strength * (left / seconds);
}

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(CameraFollow);
REGISTER_COMPONENT(CameraShake);
