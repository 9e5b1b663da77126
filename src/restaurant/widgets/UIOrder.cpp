/*
 * Fills a guest's bubble with one pooled row for each dish line, and refits the frame as lines run
 * out. `dishs` ties a line to its row, so `Remove` takes a line that `Set` was given. The side is
 * set before the lines: `FitFrame` centres the frame round a single dish, and a side set later
 * could move it off again.
 */
#include "restaurant/widgets/UIOrder.h"

#include "core/resources/PoolManager.h"
#include "core/widgets/SmallWidgets.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Layout.h"
#include "restaurant/widgets/FloorBubbles.h"

namespace
{
float Sign(OrderType side)
{
    return side == OrderType::Left ? -1 : side == OrderType::Right ? 1 : 0;
}
} // namespace

void UIOrder::Set(OrderType side)
{
    bottom->SetAnchoredPosition(bottom->AnchoredPosition().WithX(bottomX * Sign(side)));
    all->SetAnchoredPosition(all->AnchoredPosition().WithX(allX * Sign(side)));
    AnchorFrame(side);
    content->SetActive(true);
}

void UIOrder::Set(const std::vector<SharedDish>& lines)
{
    for (const SharedDish& line : lines)
    {
        UIDish* row = PoolManager::Spawn(dishPrb, posDish);
        row->Set(static_cast<DishType>(line->Id), line->Amount);
        dishs.Add(line, row);
    }
    FitFrame();
}

void UIOrder::Remove(const SharedDish& line)
{
    UIDish* row = dishs.At(line);
    // A line with portions left keeps its row and only changes the count.
    if (line->Amount != 0)
        return row->Set(line->Amount);
    PoolManager::Despawn(row);
    dishs.Remove(line);
    if (dishs.IsEmpty())
        Hide();
    else
        FitFrame();
}

void UIOrder::Hide()
{
    for (const auto& [line, row] : dishs)
        PoolManager::Despawn(row);
    dishs.Clear();
    content->SetActive(false);
}

void UIOrder::AnchorFrame(OrderType side)
{
    // Left gives 1, right 0 and the middle 0.5. As anchor and pivot alike, it holds that edge of
    // the frame in place while the width changes.
    const float edge = (1 - Sign(side)) / 2;
    frame->SetAnchors(frame->AnchorMin().WithX(edge), frame->AnchorMax().WithX(edge));
    frame->SetPivot(frame->Pivot().WithX(edge));
    frame->SetAnchoredPosition(frame->AnchoredPosition().WithX(0));
}

void UIOrder::FitFrame()
{
    const bool single = dishs.Count() == 1;
    // Off for a single dish, so that the fitter does not overwrite `singleSize`.
    contentSize->SetEnabled(!single);
    if (single)
    {
        frame->SetSize(singleSize);
        AnchorFrame(OrderType::Mid);
    }
    FloorBubble::Resized(content);
}

void UIOrder::Bind(Binder& binder)
{
    BIND(content);
    BIND(posDish);
    BIND(dishPrb);
    BIND(all);
    BIND(frame);
    BIND(bottom);
    BIND(contentSize);
    BIND_REQUIRED(bottomX);
    BIND_REQUIRED(allX);
    BIND_REQUIRED(singleSize);
}

REGISTER_COMPONENT(UIOrder);
