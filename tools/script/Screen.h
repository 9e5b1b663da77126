#pragma once

#include "engine/scene/Node.h"

#include <optional>

struct DrawItem;

/// What a player sees and can touch. Points are pixels of the reference screen.
namespace Screen
{
/// The active nodes that a selector names, in hierarchy order.
///
/// A selector is a path of steps, each somewhere under the one before: "UISetting/btnMusic". A step is an id, a
/// component's class, or `=` and the text of a label; `#2` after it takes only the third match.
std::vector<Node*> FindAll(std::string_view selector);
/// The first of them that has something drawn in view.
Node* FindVisible(std::string_view selector);

/// A point at which a tap reaches the node, a control under it, or the control that it is part of.
std::optional<Vec2> TapPoint(const Node* node);
/// The same on a draw list built already, for many nodes between two frames.
std::optional<Vec2> TapPoint(const Node* node, const std::vector<DrawItem>& items);
/// Every active node that a touch can act on, touchable or not.
std::vector<Node*> Controls();
/// The node's collider, or else its rectangle, in pixels of the reference screen counted from the bottom, as the
/// last layout left it.
Rect Extent(const Node* node);
/// The middle of the node's collider, or else of its rectangle.
Vec2 Centre(const Node* node);

/// The labels shown on and under the node, parted by blanks.
std::string TextOf(const Node* node);
/// A line for each visible label and control: path, text and rectangle.
std::string Describe();

/// Between screen pixels and those of a picture, which count from the top.
Vec2 FlipY(Vec2 point);
} // namespace Screen
