/*
 * Finds what a touch at a world point reaches, by comparing places in the draw list, where a
 * higher index lies further forward. At first looks for the frontmost graphic that stops the
 * touch, then, if the floor is open to it, for a Selectable among the colliders there. ReceiverAt
 * makes the same collider search for drop targets.
 */
#include "engine/input/HitTest.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/input/FloorTouch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace
{
using Items = std::vector<DrawItem>;

/// A graphic stops a touch when it asks to, or when it shows a control within that control's rectangle.
bool StopsTouch(const DrawItem& item, Vec2 world)
{
    if (!item.Contains(world))
        return false;
    if (item.graphic->raycast)
        return true;
    // The nearest ancestor with an active press handler settles it, even if one further up would
    // answer otherwise. A control of zero size has no rectangle to test and accepts.
    for (const Node* node = item.graphic->GetNode(); node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<IPressHandler*>(component.get()))
                return node->Size() == Vec2{} || node->WorldRect().Contains(world);
    return false;
}

/// A floor object counts as far forward as its hindmost graphic; a bare touch area, as the object that it is part of.
int DepthOf(const Node* object, const Items& items)
{
    // Climbs from the object until a graphic belongs to the node or lies under it; the first in
    // list order is the hindmost. An on-screen graphic found through an ancestor gives -1, as if
    // nothing were drawn.
    for (const Node* node = object; node; node = node->Parent())
        for (int i = 0; i < std::ssize(items); ++i)
            if (const Node* drawn = items[i].graphic->GetNode(); drawn == node || drawn->IsUnder(node))
                return node != object && items[i].onScreen ? -1 : i;
    return -1;
}

template <class T>
T* Frontmost(Vec2 world, const Items& items, int leastDepth, const Node* excluded = nullptr)
{
    T* best = nullptr;
    for (const Ref<Collider>& collider : Physics::S()->OverlapPoint(world))
    {
        T* candidate = collider->GetNode()->GetInParents<T>();
        if (!candidate || !candidate->IsActiveAndEnabled() || candidate->GetNode() == excluded)
            continue;
        // The bar rises with each find: depths 3, 5, 4 leave the one at 5. Equal depths go to the
        // later collider.
        if (const int depth = DepthOf(candidate->GetNode(), items); depth >= leastDepth)
        {
            best = candidate;
            leastDepth = depth;
        }
    }
    return best;
}
} // namespace

Touch HitTest::At(Vec2 world)
{
    return At(world, DrawList::Build());
}

Touch HitTest::At(Vec2 world, const Items& items)
{
    // Walks from front to back and ends at -1 when nothing stops the touch, or when the list is
    // empty.
    int depth = static_cast<int>(items.size()) - 1;
    while (depth >= 0 && !StopsTouch(items[depth], world))
        --depth;

    Touch touch;
    if (depth >= 0)
        touch.element = items[depth].graphic->GetNode();
    touch.reachesFloor = !touch.element || (FingerDown::S() && !FingerDown::S()->ignoreStartedOverUi);
    // With an element at index 4, an object needs depth 5 or more. With none in the way, -1 admits
    // even objects without graphics.
    if (touch.reachesFloor)
        touch.object = Frontmost<Selectable>(world, items, touch.element ? depth + 1 : -1);
    return touch;
}

Node* HitTest::ReceiverAt(Vec2 world, const Node* carried)
{
    const DropReceiver* receiver = Frontmost<DropReceiver>(world, DrawList::Build(), -1, carried);
    return receiver ? receiver->GetNode() : nullptr;
}
