#include "engine/ui/Layout.h"

#include "engine/draw/Graphic.h"
#include "engine/markup/Binder.h"
#include "platform/PerRun.h"

#include <ranges>

namespace
{
struct LiveParts : PerRun<LiveParts>
{
    std::vector<Ref<LayoutPart>> all;
    /// Kept from frame to frame, as the layout runs in every frame that is drawn.
    std::vector<std::pair<int, LayoutPart*>> order;
};

using Axis = float Vec2::*;

bool Stretches(const Node* node, Axis axis)
{
    return node->AnchorMin().*axis != node->AnchorMax().*axis;
}

/// Whether a pass of the layout moved or resized anything.
bool moved = false;

/// `change` added to the axis of what `get` reads, written back with `set`.
template <Vec2 (Node::*get)() const, void (Node::*set)(Vec2)>
void Add(Node* node, Axis axis, float change)
{
    Vec2 value = (node->*get)();
    const float before = value.*axis;
    value.*axis += change;
    moved |= value.*axis != before;
    (node->*set)(value);
}

/// How far from the low end of the spare room the content starts. The y axis runs against the reading order.
float Lead(Gather gather, Axis axis, float spare)
{
    const float share = gather == Gather::start ? 0 : gather == Gather::centre ? 0.5f : 1;
    return spare * (axis == &Vec2::x ? share : 1 - share);
}

void Resize(Node* node, Axis axis, float size)
{
    Add<&Node::SizeDelta, &Node::SetSizeDelta>(node, axis, size - node->Size().*axis);
}

Vec2 Span(const Insets& padding)
{
    return {padding.left + padding.right, padding.top + padding.bottom};
}

int DepthOf(const Node* node)
{
    return node ? 1 + DepthOf(node->Parent()) : 0;
}
} // namespace

/// Measures children before parents, then arranges parents before children.
struct LayoutPasses
{
    static void Run(std::vector<std::pair<int, LayoutPart*>>& parts);
};

void LayoutPasses::Run(std::vector<std::pair<int, LayoutPart*>>& parts)
{
    std::ranges::stable_sort(parts, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : parts)
        entry.second->Prepare();
    // What was looked up is forgotten however the passes end, so that nothing reads it in a later frame.
    const struct Forget
    {
        std::vector<std::pair<int, LayoutPart*>>& parts;
        ~Forget()
        {
            for (const auto& entry : parts)
                entry.second->Finish();
        }
    } forget{parts};

    // Twice, because the width that a group hands out decides how high wrapped text is. A pass that moves nothing
    // has found where everything already was, and a second one would find the same.
    for (int pass = 0; pass < 2; ++pass)
    {
        moved = false;
        for (auto entry = parts.rbegin(); entry != parts.rend(); ++entry)
            entry->second->Measure();
        for (const auto& entry : parts)
            entry.second->Arrange();
        if (!moved)
            break;
    }
}

void Layout::Refresh()
{
    std::vector<std::pair<int, LayoutPart*>>& parts = LiveParts::S()->order;
    parts.clear();
    for (const Ref<LayoutPart>& part : LiveParts::S()->all)
        if (part)
            parts.emplace_back(DepthOf(part->GetNode()), part);
    LayoutPasses::Run(parts);
}

void Layout::Refresh(Node* root)
{
    std::vector<std::pair<int, LayoutPart*>> parts;
    for (const Ref<LayoutPart>& part : root->GetAllInChildren<LayoutPart>())
        if (part->IsActiveAndEnabled())
            parts.emplace_back(DepthOf(part->GetNode()), part.Get());
    LayoutPasses::Run(parts);
}

void LayoutPart::OnEnable()
{
    LiveParts::S()->all.emplace_back(this);
}

void LayoutPart::OnDisable()
{
    std::erase(LiveParts::S()->all, this);
}

bool LayoutPart::SeenComponents::Unchanged(const Node* node)
{
    const auto components = node->Components();
    bool same = components.size() == seen.size();
    for (size_t i = 0; same && i < components.size(); ++i)
    {
        const Component& component = *components[i];
        same = seen[i].first == &component && seen[i].second == &typeid(component);
    }
    if (same)
        return true;
    seen.clear();
    for (const auto& owned : components)
    {
        const Component& component = *owned;
        seen.emplace_back(&component, &typeid(component));
    }
    return false;
}

void LayoutGroup::Bind(Binder& binder)
{
    BIND(gap);
    BIND(padding);
    BIND(alignX);
    BIND(alignY);
}

void LayoutGroup::OnWake()
{
    const Node* self = GetNode();
    const SizeFitter* fitter = self->Get<SizeFitter>();
    hugsWidth = self->SizeDelta().x == 0 && !Stretches(self, &Vec2::x) && !(fitter && fitter->fitWidth);
    hugsHeight = self->SizeDelta().y == 0 && !Stretches(self, &Vec2::y) && !(fitter && fitter->fitHeight);
}

void LayoutGroup::Measure()
{
    if (!hugsWidth && !hugsHeight)
        return;
    Node* self = GetNode();
    Vec2 content = ContentSize();
    if (hugsWidth)
    {
        // A new width can give a child that stretches across it a new height, as wrapped text does.
        const Vec2 before = self->SizeDelta();
        Resize(self, &Vec2::x, content.x);
        if (self->SizeDelta() != before)
            content = ContentSize();
    }
    if (hugsHeight)
        Resize(self, &Vec2::y, content.y);
}

void LayoutGroup::Collect(std::vector<Item>& into) const
{
    // No class derives from the marker, so its own type is all there is to ask for, and that costs less than a cast.
    const auto ignored = [](const Node* child) {
        return std::ranges::any_of(child->Components(), [](const auto& component) {
            const Component& it = *component;
            return typeid(it) == typeid(IgnoreLayout);
        });
    };
    into.clear();
    for (Node* child : GetNode()->Children())
        if (child->IsActive() && !ignored(child))
            into.push_back({child});
}

void LayoutGroup::Prepare()
{
    Collect(items);
    prepared = true;
}

void LayoutGroup::Finish()
{
    prepared = false;
}

const std::vector<LayoutGroup::Item>& LayoutGroup::Items() const
{
    return items;
}

Vec2 LayoutGroup::ContentSize() const
{
    if (prepared)
        return ContentOf(items);
    std::vector<Item> current;
    Collect(current);
    return ContentOf(current);
}

/// The node's rectangle; along an axis where it has no size, that of its text or picture.
Rect LayoutGroup::Extent(const Item& item)
{
    Rect rect = item.node->LocalRect();
    if (rect.Size().x != 0 && rect.Size().y != 0)
        return rect;
    if (!std::exchange(item.lookedUp, true))
    {
        item.graphic = item.node->Get<Graphic>();
        item.pixelSize = item.graphic ? item.graphic->PixelSize() : 0;
    }
    if (!item.graphic)
        return rect;
    const Rect drawn = item.graphic->Bounds(item.pixelSize);
    for (Axis axis : {&Vec2::x, &Vec2::y})
        if (rect.Size().*axis == 0)
        {
            rect.min.*axis = drawn.min.*axis;
            rect.max.*axis = drawn.max.*axis;
        }
    return rect;
}

void LayoutGroup::PlaceAt(const Item& item, const Rect& extent, Vec2 low)
{
    // Both axes at once: a move along one leaves the other as it was.
    Node* node = item.node;
    const Vec2 before = node->AnchoredPosition();
    const Vec2 after = before + (low - extent.min - node->LocalPosition());
    moved |= after.x != before.x || after.y != before.y;
    node->SetAnchoredPosition(after);
}

Rect LayoutGroup::Inner() const
{
    const Rect rect = GetNode()->LocalRect();
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

Vec2 LineGroup::ContentOf(const std::vector<Item>& items) const
{
    const Axis along = vertical ? &Vec2::y : &Vec2::x;
    const Axis across = vertical ? &Vec2::x : &Vec2::y;
    Vec2 size;
    for (const Item& item : items)
    {
        const Vec2 own = Extent(item).Size();
        size.*along +=
            (Stretches(item.node, along) ? 0 : own.*along) + (item.node == items.front().node ? 0 : gap.*along);
        if (!Stretches(item.node, across))
            size.*across = std::max(size.*across, own.*across);
    }
    return size + Span(padding);
}

void LineGroup::Arrange()
{
    const Axis along = vertical ? &Vec2::y : &Vec2::x;
    const Axis across = vertical ? &Vec2::x : &Vec2::y;
    const std::vector<Item>& items = Items();
    const Rect inner = Inner();
    const float spare = (GetNode()->Size() - ContentOf(items)).*along;
    const auto sharers = std::ranges::count_if(items, [&](const Item& item) { return Stretches(item.node, along); });
    float next = inner.min.*along + (sharers > 0 ? 0 : Lead(vertical ? alignY : alignX, along, spare));
    // A column fills from the top, against the y axis.
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const Item& item = items[vertical ? items.size() - 1 - i : i];
        Node* node = item.node;
        if (Stretches(node, along))
            Resize(node, along, std::max(spare, 0.0f) / sharers);
        if (Stretches(node, across) && node->Size().*across > inner.Size().*across)
            Resize(node, across, inner.Size().*across);

        // Moving the item leaves its extent as it was.
        const Rect extent = Extent(item);
        const Vec2 size = extent.Size();
        Vec2 low;
        low.*along = next;
        low.*across = inner.min.*across + Lead(vertical ? alignX : alignY, across, (inner.Size() - size).*across);
        PlaceAt(item, extent, low);
        next += size.*along + gap.*along;
    }
}

void Grid::Bind(Binder& binder)
{
    LayoutGroup::Bind(binder);
    BIND(columns);
    BIND(cell);
    if (columns < 1)
        binder.Fail("a grid needs at least one column");
}

Vec2 Grid::CellSize(const std::vector<Item>& items) const
{
    Vec2 size = cell;
    if (size == Vec2{})
        for (const Item& item : items)
        {
            const Vec2 own = Extent(item).Size();
            size = {std::max(size.x, own.x), std::max(size.y, own.y)};
        }
    return size;
}

Vec2 Grid::ContentOf(const std::vector<Item>& items) const
{
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return Span(padding);
    const int lines = (count + columns - 1) / columns;
    const Vec2 cells{static_cast<float>(std::min(count, columns)), static_cast<float>(lines)};
    return (CellSize(items) + gap) * cells - gap + Span(padding);
}

void Grid::Arrange()
{
    const std::vector<Item>& items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 size = CellSize(items);
    const Vec2 pitch = size + gap;
    const Rect inner = Inner();
    const float height = ContentOf(items).y - Span(padding).y;
    const float top = inner.min.y + Lead(alignY, &Vec2::y, inner.Size().y - height) + height;
    for (int i = 0; i < count; ++i)
    {
        const int line = i / columns;
        const float width = std::min(columns, count - line * columns) * pitch.x - gap.x;
        const float left = inner.min.x + Lead(alignX, &Vec2::x, inner.Size().x - width);
        const Rect extent = Extent(items[i]);
        const Vec2 slack = (size - extent.Size()) / 2;
        PlaceAt(items[i], extent,
                {left + static_cast<float>(i % columns) * pitch.x + slack.x,
                 top - static_cast<float>(line) * pitch.y - size.y + slack.y});
    }
}

void SizeFitter::Bind(Binder& binder)
{
    BIND(fitWidth);
    BIND(fitHeight);
    BIND(maxWidth);
}

void SizeFitter::Prepare()
{
    if (seen.Unchanged(GetNode()))
        return;
    group = GetNode()->Get<LayoutGroup>();
    graphic = GetNode()->Get<Graphic>();
}

void SizeFitter::Measure()
{
    Node* self = GetNode();
    Vec2 size = self->Size();
    if (group)
        size = group->ContentSize();
    else if (graphic)
    {
        size = graphic->PreferredSize(fitWidth ? 0 : size.x);
        if (fitWidth && maxWidth > 0 && size.x > maxWidth)
            size = graphic->PreferredSize(maxWidth);
    }

    if (fitWidth)
        Resize(self, &Vec2::x, size.x);
    if (fitHeight)
        Resize(self, &Vec2::y, size.y);
}

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(IgnoreLayout);
