#pragma once

#include "engine/scene/Component.h"
#include "platform/Enum.h"

/// The root of screen elements, under which a unit is one pixel of art; or, nested, a part with its own draw order.
class Canvas : public Component
{
public:
    /// `Screen` covers the camera's view with 1080 x 1920 units. `World` stands on the floor at a hundredth of the
    /// scale that its markup gives. `Nested` only sorts.
    NESTED_ENUM(Mode, Nested, Screen, World);

    /// The order of a screen canvas whose markup gives none.
    static constexpr int screenOrder = 20;

    Mode mode = Mode::Nested;
    /// Lifts all under it to `sortingOrder`. In markup, `order="101"` sets both.
    bool overrideSorting = false;
    int sortingOrder = 0;

    /// The nearest screen or world canvas on or above the node; none on the floor.
    static Canvas* RootOf(const Node* node);
    /// Lays every screen canvas over the camera's view. The engine does so once the camera has moved.
    static void AlignAll();

    void Bind(Binder& binder) override;
    void Describe(NodeLook& look) override;

protected:
    void OnEnable() override;

private:
    void Align();
};
