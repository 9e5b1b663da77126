/*
 * Keeps the scroll position as an offset between the top left corners of container and view, and
 * turns drags, the wheel and calls from code into changes of it. A drag sets the offset directly
 * while OnUpdate measures its speed; after the release Coast carries that speed on, slows it, and
 * eases the content back from beyond an end. Drags, the wheel and the calls that set a position
 * stop the movement first, so old inertia does not carry on from the new place.
 */
#include "engine/ui/ScrollView.h"

#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Layout.h"

namespace
{
constexpr float friction = 3.5f;
constexpr float springBack = 14;
constexpr float restingSpeed = 8;
/// The share of the finger's travel that the content follows beyond an end.
constexpr float overpull = 0.35f;
constexpr float wheelStep = 150;
} // namespace

void ScrollView::Bind(Binder& binder)
{
    BIND(container);
    BIND(vertical);
    BIND(horizontal);
}

Vec2 ScrollView::Offset() const
{
    const Rect view = GetNode()->LocalRect();
    const Rect content = container->LocalTransform() * container->LocalRect();
    return {view.min.x - content.min.x, content.max.y - view.max.y};
}

void ScrollView::SetOffset(Vec2 offset)
{
    const Vec2 change = offset - Offset();
    // The offset grows to the left but positions grow to the right, so x changes sign and y does
    // not.
    container->SetAnchoredPosition(container->AnchoredPosition() + Vec2{-change.x, change.y});
}

Vec2 ScrollView::MaxOffset() const
{
    const Vec2 excess = container->Size() * container->Scale() - GetNode()->Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::Clamped(Vec2 offset) const
{
    // Content that is narrower than a vertical view stays where it was put.
    const Vec2 most = MaxOffset();
    // With both axes locked, y is still held in range and x is left as it is.
    return {horizontal ? std::clamp(offset.x, 0.0f, most.x) : offset.x,
            vertical || !horizontal ? std::clamp(offset.y, 0.0f, most.y) : offset.y};
}

float ScrollView::VerticalPosition() const
{
    // With 400 to scroll, an offset of 100 gives 0.75; content that fits counts as being at the
    // top.
    return MaxOffset().y > 0 ? 1 - Offset().y / MaxOffset().y : 1;
}

void ScrollView::SetVerticalPosition(float position)
{
    // MaxOffset reads the container's size, which a layout may still have to decide.
    Layout::Refresh();
    StopMovement();
    SetOffset({Offset().x, (1 - Clamp01(position)) * MaxOffset().y});
}

void ScrollView::SetHorizontalPosition(float position)
{
    Layout::Refresh();
    StopMovement();
    SetOffset({Clamp01(position) * MaxOffset().x, Offset().y});
}

void ScrollView::ScrollTo(const Node* target)
{
    Layout::Refresh();
    StopMovement();
    const Rect view = GetNode()->LocalRect();
    const Rect place = GetNode()->WorldTransform().Inverse() * target->WorldRect();
    // A view that scrolls both ways moves along x only.
    const Vec2 change = horizontal ? Vec2{place.min.x - view.min.x, 0} : Vec2{0, view.max.y - place.max.y};
    SetOffset(Clamped(Offset() + change));
}

bool ScrollView::TakesDrag(Vec2 travel) const
{
    return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

Vec2 ScrollView::Reach(const PointerEvent& pointer) const
{
    return (GetNode()->WorldTransform().Inverse() * pointer.world) * Vec2{-1, 1};
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer)
{
    dragging = true;
    lastOffset = Offset();
    // Keeps the grabbed point under the finger: in OnDrag, grip plus the new reach is the starting
    // offset plus the travel since.
    grip = lastOffset - Reach(pointer);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    const Vec2 pulled = grip + Reach(pointer);
    const Vec2 wanted{horizontal ? pulled.x : Offset().x, vertical ? pulled.y : Offset().y};
    // Within the ends both values are equal; pulled 100 beyond one, the content goes 35 beyond it.
    SetOffset(Lerp(Clamped(wanted), wanted, overpull));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging = false;
}

bool ScrollView::OnWheel(float notches)
{
    if (!vertical && !horizontal)
        return false;
    StopMovement();
    SetOffset(Clamped(Offset() - (vertical ? Vec2{0, 1} : Vec2{1, 0}) * notches * wheelStep));
    return true;
}

void ScrollView::OnUpdate()
{
    const float seconds = GameTime::RealDelta();
    // During a drag the speed is smoothed over uneven frames: one of 0.02 s moves it 40% of the
    // way to the newest value. A frame of no length is left out, as it would divide by zero.
    if (!dragging)
        Coast(seconds);
    else if (seconds > 0)
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Clamp01(seconds * 20));
    lastOffset = Offset();
}

void ScrollView::Coast(float seconds)
{
    velocity = velocity * Vec2{horizontal ? 1.0f : 0, vertical ? 1.0f : 0};
    const auto beyondAnEnd = [this] { return Distance(Offset(), Clamped(Offset())) > 0.01f; };
    if (velocity == Vec2{} && !beyondAnEnd())
        return;

    // The content may have grown since it was last laid out.
    Layout::Refresh();
    SetOffset(Offset() + velocity * seconds);
    // The decay follows elapsed time, not the number of frames: about 3% of the speed is left
    // after a second, and beyond an end the rate is eight times as high.
    velocity = velocity * std::exp(-(beyondAnEnd() ? 2 * springBack : friction) * seconds);
    if (velocity.Length() < restingSpeed)
        StopMovement();

    const Vec2 inside = Clamped(Offset());
    // This changes only an offset beyond an end: about half of the excess is left after 0.05 s,
    // and less than 0.5 snaps to the end.
    const Vec2 eased = Lerp(inside, Offset(), std::exp(-springBack * seconds));
    SetOffset(Distance(eased, inside) < 0.5f ? inside : eased);
}

void ScrollView::OnDisable()
{
    dragging = false;
    StopMovement();
}

REGISTER_COMPONENT(ScrollView);
