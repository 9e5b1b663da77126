#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class Binder;
class Node;
struct NodeLook;

/// The steps of a frame in which a component can ask for `OnUpdate`, in their order.
enum class Phase
{
    Never,
    Update,  ///< before the timed routines
    Move,    ///< walking agents
    Contact, ///< trigger zones
    Animate, ///< skeletons, clips and particles, after the tweens
    Late,    ///< cameras and scrolling, after everything has moved
    Count
};

/// A behaviour of a node.
///
/// `OnWake` runs once, when the node first becomes active, and `OnEnable` right after it and at every later
/// activation; both run inside the call that caused them. `OnStart` runs once, at the beginning of the next frame.
/// `OnDisable` pairs with `OnEnable`, and `OnDestroy` with `OnWake`.
class Component : public Object
{
public:
    Node* GetNode() const { return node; }

    /// The node's place in the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Switches the whole node.
    void SetActive(bool active);

    bool IsEnabled() const { return enabled; }
    /// Switches this component alone.
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the scene.
    bool IsActiveAndEnabled() const { return live; }

    /// Declares the fields and actions that markup can use: see Binder.h. An override calls its base first.
    virtual void Bind(Binder&) {}
    /// Tells the draw list what this component does to its node's picture: see DrawList.h.
    virtual void Describe(NodeLook&) {}

    /// A new component of the class. One made so tells whether its class describes anything, so that the draw list
    /// asks only those.
    template <class T>
    static std::unique_ptr<T> Make()
    {
        std::unique_ptr<T> made = std::make_unique<T>();
        made->describes = !std::is_same_v<decltype(&T::Describe), void (Component::*)(NodeLook&)>;
        return made;
    }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// For engine components; the game's periodic work goes through its tick timer.
    virtual Phase UpdatePhase() const { return Phase::Never; }
    virtual void OnUpdate() {}

    /// The window was minimised (true) or restored (false). Quitting pauses first. Heard by all that have woken.
    virtual void OnAppPause(bool /*paused*/) {}
    /// The game is about to end; everything still exists.
    virtual void OnAppQuit() {}

private:
    friend class Node;
    friend class Scene;

    /// Runs the hooks that bring the component in line with its node's activity.
    void Refresh();
    void Retire();

    Node* node = nullptr;
    bool enabled = true;
    bool woken = false;
    bool live = false;
    bool started = false;
    bool listed = false;
    bool retired = false;
    bool describes = true;
};

/// Gives a component of the scene its `S()`: `class Foo : public Component, public SceneInstance<Foo>`, with a call
/// of `Claim(this)` when it wakes. It is empty between scenes.
template <class T>
class SceneInstance
{
public:
    static const Ref<T>& S() { return instance; }

protected:
    /// A second instance never replaces one that lives.
    static void Claim(T* self)
    {
        if (!instance)
            instance = self;
    }

private:
    static inline Ref<T> instance;
};
