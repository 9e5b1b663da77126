/*
 * Sets the camera's size from the level once on waking, then holds the node on a vertical track in
 * every update. Height changes come from the inherited drag or from a glide started by MoveY, and
 * the drag is skipped while a glide runs.
 */
#include "core/camera/ConfigCamera.h"

#include "core/app/DataManager.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Camera.h"
#include "engine/markup/Binder.h"

void ConfigCamera::OnWake()
{
    Claim(this);
    ScaleCamera();
}

void ConfigCamera::OnStart()
{
    RegisterListener(EventID::OnPress, {this, &ConfigCamera::OnPress});
    RegisterListener(EventID::OffPress, {this, &ConfigCamera::OffPress});
}

float ConfigCamera::GetRatio() const
{
    // The view is letterboxed, so the screen always has the upright reference shape.
    const float tallness = referenceScreen.y / referenceScreen.x;
    // Horizontal takes the square of height over width: a reference twice as tall as it is wide
    // would give 4.
    return screenType == ScreenType::Vertical ? 1 : tallness * tallness;
}

void ConfigCamera::ScaleCamera()
{
    camera->SetOrthographicSize(DataManager::Base->Zone.Level()->ScaleCamera * GetRatio());
    // Narrows the track in place, so a second call would narrow it again: with a ratio of 4, -10
    // to 10 becomes -2.5 to 2.5.
    clamp = clamp / GetRatio();
}

void ConfigCamera::OnUpdate()
{
    if (!glide.IsRunning())
        DragCamera::OnUpdate();
    // Applied after drag and glide alike, which also holds x at 0. A glide to a height beyond the
    // track stops visibly at its end.
    SetPosition({0, std::clamp(Position().y, clamp.x, clamp.y)});
}

void ConfigCamera::MoveY(float positionY, Callback complete)
{
    constexpr float unitsPerSecond = 10;
    Halt();
    // The time comes from the distance, so 5 units take 0.5 seconds. The easing makes 10 units a
    // second an average, not a steady speed.
    glide = Tween::MoveY(GetNode(), positionY, std::abs(Position().y - positionY) / unitsPerSecond)
                .SetEase(Ease::OutSine)
                .OnComplete(std::move(complete));
}

void ConfigCamera::Bind(Binder& binder)
{
    DragCamera::Bind(binder);
    BIND(camera);
    BIND(clamp);
    BIND(screenType);
    // std::clamp requires the lower bound first.
    if (clamp.x > clamp.y)
        binder.Fail("clamp gives the lowest height first");
}

REGISTER_COMPONENT(ConfigCamera);
