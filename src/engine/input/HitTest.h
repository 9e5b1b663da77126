#pragma once

#include "engine/base/Geometry.h"

class Node;
class Selectable;

/// What lies under a point of the world. The frontmost in the draw order wins.
struct Touch
{
    /// The screen element in the way, if any.
    Node* element = nullptr;
    /// Whether the touch gets through to the floor.
    bool reachesFloor = false;
    Selectable* object = nullptr;
};

namespace HitTest
{
Touch At(Vec2 world);
/// The node of the frontmost `DropReceiver` at the point, other than `carried`.
Node* ReceiverAt(Vec2 world, const Node* carried);
} // namespace HitTest
