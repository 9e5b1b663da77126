#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <vector>

/// Screen coordinates run from (0, 0) at the bottom left to this at the top right, whatever the window's size.
inline constexpr Vec2 referenceScreen{1080, 1920};

/// The orthographic view of the world, centred on its node.
class Camera : public Component
{
public:
    Color background{0, 0, 0, 1};

    /// The camera that was enabled last; none in a scene without one.
    static Camera* Main();
    /// The main camera's view, or without one a view of the default size round the origin.
    static Rect MainView();
    /// These go through `MainView`.
    static Transform WorldToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreen() * point; }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse() * point; }
    static bool Sees(Vec2 worldPoint) { return MainView().Contains(worldPoint); }

    /// Half the visible height in world units; `viewSize` in markup.
    float OrthographicSize() const { return viewSize; }
    void SetOrthographicSize(float value);
    Rect View() const;

    /// Displaces the view without moving the node.
    Vec2 shakeOffset;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;

private:
    static constexpr float defaultSize = 9.6f;

    float viewSize = defaultSize;
};

/// Keeps its node on the weighted middle of its targets, and leaves it alone while there are none.
class CameraFollow : public Component
{
public:
    struct Target
    {
        Ref<Node> node;
        Vec2 influence{1, 1};
        Vec2 offset;
        /// How far it has blended in, from 0 to 1, and the change of that per second.
        float weight = 1;
        float blendRate = 0;
    };

    std::vector<Target> targets;

    void AddTarget(Node* target, Vec2 influence = {1, 1}, float blendSeconds = 0, Vec2 offset = {});
    void RemoveTarget(const Node* target, float blendSeconds = 0);

protected:
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override;

private:
    /// Where the camera was before it had a target, and returns to as the last one blends out.
    Vec2 home;
    bool following = false;
};

/// Shakes the camera on its node by the presets of styles.xml.
class CameraShake : public Component
{
public:
    /// An unknown preset logs a warning.
    void Shake(std::string_view preset);

protected:
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnUpdate() override;

private:
    Vec2 strength;
    float frequency = 0;
    float seconds = 0;
    float left = 0;
};
