/*
 * Turns swipes into a selected card and glides the container until that card is centred. Select
 * merely stores the index and raises the event; Coast does the moving, a share of the remaining
 * way at each call, and sets the dots.
 */
#include "engine/ui/Carousel.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Layout.h"

namespace
{
constexpr float snapRate = 12;
/// A swipe this long, in screen pixels, turns the page.
constexpr float swipe = 90;
} // namespace

Carousel::Carousel()
{
    vertical = false;
    horizontal = true;
}

void Carousel::Bind(Binder& binder)
{
    ScrollView::Bind(binder);
    BIND(onSelectionChanged);
    BIND_OPTIONAL(dots);
}

std::vector<Node*> Carousel::Cards() const
{
    std::vector<Node*> cards;
    for (Node* child : container->Children())
        if (child->IsActive())
            cards.push_back(child);
    return cards;
}

int Carousel::Count() const
{
    return static_cast<int>(Cards().size());
}

int Carousel::Selected() const
{
    // Clamped again on reading, as cards may have been hidden since; without cards it is 0.
    return std::max(std::min(selected, Count() - 1), 0);
}

void Carousel::Select(int index)
{
    selected = std::max(std::min(index, Count() - 1), 0);
    onSelectionChanged.Raise();
}

void Carousel::Next()
{
    Select(Selected() + 1 < Count() ? Selected() + 1 : 0);
}

void Carousel::OnEndDrag(const PointerEvent& pointer)
{
    ScrollView::OnEndDrag(pointer);
    const float travel = pointer.screen.x - pointer.start.x;
    // A travel of -120 adds 1 and one of 120 takes 1 away; Select stops at either end.
    Select(Selected() + (travel < -swipe) - (travel > swipe));
}

void Carousel::Coast(float seconds)
{
    const std::vector<Node*> cards = Cards();
    const int current = Selected();
    for (int i = 0; dots && i < dots->ChildCount(); ++i)
    {
        dots->Child(i)->SetActive(cards.size() > 1 && i < std::ssize(cards));
        dots->Child(i)->Child(0)->SetActive(i == current);
    }
    if (cards.empty())
        return;

    const auto offCentre = [&] {
        const Rect card = container->LocalTransform() * cards[current]->LocalTransform() * cards[current]->LocalRect();
        return GetNode()->LocalRect().Centre().x - card.Centre().x;
    };
    if (std::abs(offCentre()) < 0.01f)
        return;
    // The layout may move the cards, so the distance is measured again after it.
    Layout::Refresh();
    const float left = offCentre();
    // The exponential keeps the glide alike at different frame rates: 1/60 s covers about 18% of
    // the way. Below 0.5 the rest is taken at once.
    const float step = std::abs(left) < 0.5f ? left : left * (1 - std::exp(-snapRate * seconds));
    container->SetAnchoredPosition(container->AnchoredPosition() + Vec2{step, 0});
}

REGISTER_COMPONENT(Carousel);
