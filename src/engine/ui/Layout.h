#pragma once

#include "engine/scene/Component.h"
#include "platform/Enum.h"

#include <typeinfo>
#include <utility>
#include <vector>

class Graphic;

namespace Layout
{
/// Brings every enabled group and fitter up to date. Drawing and hit tests do so by themselves; call it before
/// reading a place or a size that a layout decides.
void Refresh();
/// The same for the groups and fitters within one node alone, for something that is measured before the next frame
/// lays everything out.
void Refresh(Node* root);
} // namespace Layout

/// Where things gather along an axis. The start is the left, or the top.
NAMED_ENUM(Gather, start, centre, end);

/// A component that decides places or sizes.
class LayoutPart : public Component
{
protected:
    friend struct LayoutPasses;

    void OnEnable() override;
    void OnDisable() override;
    /// Looks up, once for a refresh, what the passes read but cannot change: which children take part, and what
    /// they are drawn as.
    virtual void Prepare() {}
    virtual void Finish() {}
    /// Sets the size of its own node. Children come first.
    virtual void Measure() {}
    /// Places its children. Parents come first.
    virtual void Arrange() {}

    /// The components of a node as a lookup last found them: the same components, of the same classes, give the
    /// same answer, so it need not be looked up again.
    class SeenComponents
    {
    public:
        /// Whether they are as they were. They are noted for the next call either way.
        bool Unchanged(const Node* node);

    private:
        std::vector<std::pair<const Component*, const std::type_info*>> seen;
    };
};

/// Places the active children of its node. Along an axis where the node neither has a size nor stretches, it takes
/// the size of its content, unless a `SizeFitter` is there to decide.
class LayoutGroup : public LayoutPart
{
public:
    Vec2 gap;
    Insets padding;
    Gather alignX = Gather::centre;
    Gather alignY = Gather::centre;

    void Bind(Binder& binder) override;
    /// With the padding.
    Vec2 ContentSize() const;

protected:
    /// A child that the group places. What it is drawn as matters only along an axis where it has no size, so that
    /// is looked up when first needed.
    struct Item
    {
        Node* node;
        mutable bool lookedUp = false;
        mutable const Graphic* graphic = nullptr;
        mutable float pixelSize = 0;
    };

    void OnWake() override;
    void Prepare() override;
    void Finish() override;
    void Measure() override;
    virtual Vec2 ContentOf(const std::vector<Item>& items) const = 0;
    /// Those of a refresh while it runs.
    const std::vector<Item>& Items() const;
    /// The node's rectangle within the padding.
    Rect Inner() const;
    static Rect Extent(const Item& item);
    /// Moves the item so that its extent, `Extent(item)`, starts at `low`.
    static void PlaceAt(const Item& item, const Rect& extent, Vec2 low);

private:
    void Collect(std::vector<Item>& into) const;

    bool hugsWidth = false;
    bool hugsHeight = false;
    bool prepared = false;
    std::vector<Item> items;
};

/// Children in one line. One that stretches across the line fills it; one that stretches along it shares what the
/// others leave.
class LineGroup : public LayoutGroup
{
protected:
    explicit LineGroup(bool vertical) : vertical(vertical) {}
    Vec2 ContentOf(const std::vector<Item>& items) const override;
    void Arrange() override;

private:
    bool vertical;
};

/// Children from left to right.
class Row : public LineGroup
{
public:
    Row() : LineGroup(false) {}
};

/// Children from top to bottom.
class Column : public LineGroup
{
public:
    Column() : LineGroup(true) {}
};

/// Children in equal cells, line by line; `alignX` also places a last line that is not full.
class Grid : public LayoutGroup
{
public:
    int columns = 3;
    /// By default the size of the largest child.
    Vec2 cell;

    void Bind(Binder& binder) override;

protected:
    Vec2 ContentOf(const std::vector<Item>& items) const override;
    void Arrange() override;

private:
    Vec2 CellSize(const std::vector<Item>& items) const;
};

/// While enabled, sizes its node to the content of the group or the text on it.
class SizeFitter : public LayoutPart
{
public:
    bool fitWidth = false;
    bool fitHeight = true;
    /// A text fitted to its width breaks its lines here rather than grow past it; 0 sets no limit.
    float maxWidth = 0;

    void Bind(Binder& binder) override;

protected:
    void Prepare() override;
    void Measure() override;

private:
    SeenComponents seen;
    const LayoutGroup* group = nullptr;
    const Graphic* graphic = nullptr;
};

/// Keeps its node out of the parent's group: a backdrop, a badge.
class IgnoreLayout final : public Component
{
};
