#pragma once

#include "engine/base/Event.h"
#include "engine/ui/ScrollView.h"

#include <vector>

/// A horizontal scroll view that comes to rest with one card, an active child of its container, in the middle.
class Carousel : public ScrollView
{
public:
    /// Raised by every swipe and every `Select`, also when the card stays the same.
    Event<> onSelectionChanged;
    /// Optional: one child for each card is shown, and in the selected one its own first child.
    Ref<Node> dots;

    Carousel();
    void Bind(Binder& binder) override;

    int Count() const;
    int Selected() const;
    /// Glides to the card.
    void Select(int index);
    /// Past the last card comes the first.
    void Next();

    void OnEndDrag(const PointerEvent& pointer) override;
    bool OnWheel(float) override { return false; }

protected:
    void Coast(float seconds) override;

private:
    std::vector<Node*> Cards() const;

    int selected = 0;
};
