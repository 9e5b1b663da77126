/*
 * Plays queued pointer, wheel and back events into the controls and the floor, one frame's share
 * per Process call. Press decides who owns the touch: either a floor object in selected, or a
 * screen element, from which the pressed and clicked nodes are found. Move may hand the touch to a
 * drag handler, and Release settles clicks, drags and drops. The results that the game polls, such
 * as floorDrag, last until the next Process.
 */
#include "engine/input/Input.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/input/FloorTouch.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Node.h"

namespace
{
// A null node gives an empty list, so callers need not test for one.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node)
{
    std::vector<Ref<Handler>> handlers;
    if (node)
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.emplace_back(handler);
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node)
{
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

template <class Handler, class... Args>
void Tell(const Node* node, void (Handler::*method)(const Args&...), const Args&... args)
{
    // The list is gathered before the first call, and each entry is tested again just before its
    // own, as an earlier handler may have removed it.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node))
        if (handler)
            (handler.Get()->*method)(args...);
}
} // namespace

void Input::Process()
{
    wentDown = backWentDown = false;
    floorDrag = {};
    floorWheel = 0;

    // Moves and wheel turns run on; anything else ends the frame. Of Move, Move, Down, Up the
    // first call takes three, and Up waits for the next.
    for (bool more = true; more && !queue.empty();)
    {
        // Copied and taken off the queue first, so a handler may queue more events while this one
        // runs.
        const Queued next = queue.front();
        queue.erase(queue.begin());
        more = next.kind == Kind::Move || next.kind == Kind::Wheel;
        switch (next.kind)
        {
        case Kind::Down:
            Press(next.screen);
            break;
        case Kind::Move:
            Move(next.screen);
            break;
        case Kind::Up:
            Release(next.screen);
            break;
        case Kind::Wheel:
            Turn(next.screen, next.notches);
            break;
        case Kind::Back:
            backWentDown = true;
            break;
        }
    }

    // The camera may move under a finger that rests.
    if (selected)
        selected->Follow(Pointer());
}

PointerEvent Input::Pointer() const
{
    return {position, Camera::ScreenToWorld(position), start};
}

Selectable* Input::Selected() const
{
    return selected;
}

Node* Input::TapTarget(Vec2 screen) const
{
    return TapTarget(screen, DrawList::Build());
}

Node* Input::TapTarget(Vec2 screen, const std::vector<DrawItem>& items) const
{
    // Follows the precedence of a real touch: a floor object comes before any control, and a click
    // handler before one that only takes presses.
    const Touch touch = HitTest::At(Camera::ScreenToWorld(screen), items);
    if (touch.object)
        return touch.object->GetNode();
    if (Node* control = NearestWith<IClickHandler>(touch.element))
        return control;
    Node* control = NearestWith<IPressHandler>(touch.element);
    return control ? control : touch.element;
}

void Input::Press(Vec2 screen)
{
    // The window loses a release now and then; the earlier touch ends without a click.
    travelled = true;
    clicked = nullptr;
    // Returns early when nothing is held. Otherwise travelled, set above, makes LetGo report no
    // tap and keeps Move from offering a drag.
    Release(position);

    position = start = screen;
    held = wentDown = true;
    travelled = false;

    const Touch touch = HitTest::At(Camera::ScreenToWorld(screen));
    onFloor = !touch.element;
    selected = touch.object;
    // A floor object takes the touch whole: the element behind it gets no press, click or drag.
    touched = touch.object ? nullptr : touch.element;
    pressed = NearestWith<IPressHandler>(touched);
    clicked = NearestWith<IClickHandler>(touched);

    Tell(pressed, &IPressHandler::OnPointerDown, Pointer());
    if (touch.reachesFloor && FingerDown::S())
        FingerDown::S()->onFingerDown.Raise();
    // Tested after onFingerDown, whose listeners may have done away with the object.
    if (selected)
        selected->Grab(Pointer());
}

void Input::Move(Vec2 screen)
{
    // The position is kept up to date even when no finger is down.
    const Vec2 step = screen - std::exchange(position, screen);
    if (!held)
        return;
    // Once set it stays set, so coming back to the start does not make a tap again. A slip of
    // exactly 24 still counts as tapping.
    if (!travelled && Distance(start, position) > tapSlop)
    {
        travelled = true;
        OfferDrag();
    }
    // What the finger carries is in its hand from the first slip, so that a neighbour a few pixels off can be
    // reached; how far it must go to count as moved is for its owner to judge. A release short of the slop is a tap
    // all the same.
    const bool carrying = selected && selected->IsCarried();
    if (!travelled && !carrying)
        return;

    // The floor drag starts with the move that crosses the slop and does not make up for earlier
    // ones: three moves of 10 in a line drag the floor by 10.
    if (dragged)
        dragged->OnDrag(Pointer());
    else if (carrying)
        selected->Follow(Pointer());
    else if (onFloor)
        floorDrag += step;
}

void Input::OfferDrag()
{
    // Goes from the touched element upwards, and the first handler that accepts the direction
    // takes the drag.
    for (Node* node = touched; node; node = node->Parent())
        for (const Ref<IDragHandler>& handler : HandlersOn<IDragHandler>(node))
        {
            if (!handler->TakesDrag(position - start))
                continue;
            dragged = handler;
            clicked = nullptr;
            // A control that does not own the drag is let go now; one on the same node stays
            // pressed until the finger lifts.
            if (pressed != node)
                ReleaseControl();
            // Tested again because OnPointerUp may have removed the handler. The drag begins at
            // the first touch point, and Move then sends the current one.
            if (dragged)
                dragged->OnBeginDrag({start, Camera::ScreenToWorld(start), start});
            return;
        }
}

void Input::ReleaseControl()
{
    // Cleared before anyone is told, so a later call in Release does not send OnPointerUp twice.
    Tell(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, Pointer());
}

void Input::Release(Vec2 screen)
{
    // Counts the way to the release point too: a press at 0 and a release at 100 with no move
    // between is no tap.
    Move(screen);
    if (!std::exchange(held, false))
        return;

    ReleaseControl();
    if (const Ref<IDragHandler> handler = std::exchange(dragged, nullptr))
        handler->OnEndDrag(Pointer());
    // A click needs the finger to lift over the control it pressed. The first test matters, since
    // two nulls would compare equal.
    if (clicked && clicked == NearestWith<IClickHandler>(HitTest::At(Camera::ScreenToWorld(position)).element))
        Tell(clicked, &IClickHandler::OnClick);
    // Emptied before LetGo, so listeners to its events already find nothing selected.
    if (const Ref<Selectable> object = std::exchange(selected, nullptr))
        object->LetGo(Pointer(), !travelled);
}

void Input::Turn(Vec2 screen, float notches)
{
    if (held)
        return;
    Node* element = HitTest::At(Camera::ScreenToWorld(screen)).element;
    if (!element)
        floorWheel += notches;
    // The first handler that accepts the turn ends the search. If none does, the turn is dropped
    // and does not reach the floor.
    for (Node* node = element; node; node = node->Parent())
        for (const Ref<IWheelHandler>& handler : HandlersOn<IWheelHandler>(node))
            if (handler->OnWheel(notches))
                return;
}
