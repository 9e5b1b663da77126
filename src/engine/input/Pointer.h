#pragma once

#include "engine/base/Geometry.h"

/// The finger at one moment.
struct PointerEvent
{
    /// In pixels of the reference screen.
    Vec2 screen;
    Vec2 world;
    /// Where on the screen it came down.
    Vec2 start;
};

// A control hears the finger by implementing these. An event goes to the nearest node, from the touched one upwards,
// that has an enabled handler for it, and there to every such handler.

/// A control that can be held. The release reaches whoever heard the press, wherever the finger is by then.
class IPressHandler
{
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;
};

/// A control that answers a press and a release that are both on it.
class IClickHandler
{
public:
    virtual ~IClickHandler() = default;
    virtual void OnClick() = 0;
};

/// A control that follows the finger. Taking a drag releases any other control that is held, without a click.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    /// Asked once the finger has travelled; a refusal passes the drag upwards.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// A control that the mouse wheel moves.
class IWheelHandler
{
public:
    virtual ~IWheelHandler() = default;
    /// Positive is away from the player. False passes the turn upwards.
    virtual bool OnWheel(float notches) = 0;
};
