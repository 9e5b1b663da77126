#pragma once

#include "engine/base/Geometry.h"

class Node;

/// Touches the screen as a player does, running the frames that it takes. Points are screen pixels.
namespace Finger
{
/// The middle of the node's rectangle.
Vec2 Over(const Node* node);

void Down(Vec2 at);
/// In a straight line from where it is.
void MoveTo(Vec2 to, int frames = 10);
void Up();
void Tap(Vec2 at);
/// Rests before lifting, so that nothing glides on.
void Drag(Vec2 from, Vec2 to);
void Wheel(Vec2 at, float notches);
} // namespace Finger
