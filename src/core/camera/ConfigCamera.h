#pragma once

#include "engine/input/DragCamera.h"
#include "engine/time/Tween.h"

class Camera;

/// Sizes the camera for the level and keeps it on a vertical track, along which the player drags it.
class ConfigCamera : public DragCamera, public SceneInstance<ConfigCamera>
{
public:
    NESTED_ENUM(ScreenType, Horizontal, Vertical);

    /// Glides to that height, or as near as the track goes. A drag cannot disturb it.
    void MoveY(float positionY, Callback complete = {});
    /// 1 on a screen of the reference shape, more on a narrower one.
    float GetRatio() const;

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ScaleCamera();
    void OnPress() { SetEnabled(false); }
    void OffPress() { SetEnabled(true); }

    Ref<Camera> camera;
    /// The lowest and the highest height.
    Vec2 clamp{-10, 10};
    ScreenType screenType = ScreenType::Horizontal;
    Tween glide;
};
