#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class Node;
class Selectable;
struct DrawItem;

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
/// The same on a draw list built already, so that many probes between two frames build it once.
Touch At(Vec2 world, const std::vector<DrawItem>& items);
/// The node of the frontmost `DropReceiver` at the point, other than `carried`.
Node* ReceiverAt(Vec2 world, const Node* carried);
} // namespace HitTest
