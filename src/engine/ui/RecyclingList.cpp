/*
 * Shows a long list through a small window of pooled rows. Refresh sizes the container for all
 * entries and marks the rows as unbound; Recycle then works out which entries are in view and
 * moves and binds rows for those that have none. Each update scrolls first and recycles
 * afterwards, so the rows follow the offset of the same frame. With `recycling` off, Refresh only
 * binds the live rows again.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/markup/Binder.h"
#include "engine/markup/Xml.h"

void RecyclingList::Bind(Binder& binder)
{
    ScrollView::Bind(binder);
    BIND(item);
    BIND(gap);
    BIND(padding);
}

void RecyclingList::Init(int entries, Callback onSeeded)
{
    seeded = std::move(onSeeded);
    SetCount(entries);
}

void RecyclingList::SetCount(int entries)
{
    count = entries;
    Refresh();
}

float RecyclingList::Pitch() const
{
    return std::max(rowHeight + gap.y, 1.0f);
}

int RecyclingList::Capacity() const
{
    // A view 500 high with a pitch of 120 needs 6 rows: 5 to cover it, and one more for when the
    // top row is partly scrolled out.
    return static_cast<int>(std::ceil(GetNode()->Size().y / Pitch())) + 1;
}

void RecyclingList::ScrollToIndex(int index)
{
    StopMovement();
    SetOffset(Clamped({Offset().x, index * Pitch()}));
    Recycle();
}

void RecyclingList::Refresh()
{
    if (!recycling)
        return Rebind();
    if (rowHeight == 0)
        rowHeight = item.BuildDetached()->Size().y;

    // Read before the resize, which can move the container's top edge and with it the offset.
    const Vec2 offset = Offset();
    container->SetSize({container->Size().x, padding.top + std::max(count * Pitch() - gap.y, 0.0f) + padding.bottom});
    SetOffset(Clamped(offset));
    // Index -1 lies before any window, so Recycle takes these rows as spare and binds them anew.
    for (LiveRow& row : rows)
        row.index = -1;
    Recycle();
}

void RecyclingList::Rebind()
{
    // Walks a copy, so that the loop stays valid if onUpdateItem changes `rows`.
    for (const LiveRow& row : std::vector(rows))
        if (row.node)
            row.node->Get<IListItem>()->onUpdateItem(row.index);
}

void RecyclingList::SortRows()
{
    std::vector<Node*> live;
    for (const LiveRow& row : rows)
        if (row.node)
            live.push_back(row.node);
    std::ranges::stable_sort(live, {}, [](Node* row) { return row->Get<IListItem>()->getIndex(); });
    for (Node* row : live)
        row->SetAsLastSibling();
}

Node* RecyclingList::RowAt(int index) const
{
    const auto row = std::ranges::find(rows, index, &LiveRow::index);
    return row == rows.end() ? nullptr : row->node.Get();
}

void RecyclingList::Recycle()
{
    if (!recycling)
        return;
    const int wanted = std::min(count, Capacity());
    // Near the end the window stops moving: with 20 entries and 6 rows it starts at 14 at the
    // latest.
    const int first = std::clamp(static_cast<int>((Offset().y - padding.top) / Pitch()), 0, count - wanted);

    std::erase_if(rows, [](const LiveRow& row) { return !row.node; });
    const auto isSpare = [&](const LiveRow& row) { return row.index < first || row.index >= first + wanted; };
    bool moved = false;
    for (int index = first; index < first + wanted; ++index)
    {
        if (RowAt(index))
            continue;
        auto row = std::ranges::find_if(rows, isSpare);
        if (row == rows.end())
            row = rows.insert(row, {ObjectPool::Spawn(item, container), index});
        row->index = index;

        Node* node = row->node;
        IListItem* listItem = node->Get<IListItem>();
        if (!listItem)
            item.Markup()->Fail("a list's row needs a component that is an IListItem");
        const float top = container->LocalRect().max.y - padding.top - index * Pitch();
        // Taking off the row's own upper extent puts its top edge at `top`, wherever its pivot is.
        node->SetLocalPosition({node->LocalPosition().x, top - node->LocalRect().max.y});
        listItem->onUpdateItem(index);
        moved = true;
    }

    for (LiveRow& row : rows)
        if (isSpare(row))
            row.node.Despawn();
    if (moved)
        SortRows();
}

void RecyclingList::OnUpdate()
{
    ScrollView::OnUpdate();
    Recycle();
    // Emptied before it is called, so it runs once and may itself call Init with a new callback.
    std::exchange(seeded, nullptr)();
}

REGISTER_COMPONENT(RecyclingList);
