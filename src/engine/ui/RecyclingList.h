#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/ScrollView.h"

/// A row of a `RecyclingList`.
class IListItem
{
public:
    virtual ~IListItem() = default;
    /// Shows the entry with that index.
    virtual void onUpdateItem(int index) = 0;
    virtual int getIndex() const = 0;
};

/// A vertical list of any length, shown through a screenful of pooled rows that are bound anew as they come into view.
class RecyclingList : public ScrollView
{
public:
    /// Its top node has the row's height and an `IListItem`.
    Prefab<> item;
    Vec2 gap;
    Insets padding;
    /// When off, the rows stay as they are, for a layout group on the container to place.
    bool recycling = true;

    void Bind(Binder& binder) override;

    /// Makes and binds the rows. `onSeeded` runs once the frame has moved on.
    void Init(int entries, Callback onSeeded = {});
    int Count() const { return count; }
    /// Binds the rows anew.
    void SetCount(int entries);
    /// The most rows that it keeps.
    int Capacity() const;
    /// How high a view would have to be to show every entry, padding included, without scrolling.
    float ContentHeight() const { return container->Size().y; }

    /// Puts the entry at the top, as far as the ends allow.
    void ScrollToIndex(int index);
    /// Lays out and binds all rows anew.
    void Refresh();
    /// Binds the live rows to the entries that they have.
    void Rebind();
    /// Orders the live rows among their siblings by `getIndex`.
    void SortRows();

    /// The live row bound to the entry, if any.
    Node* RowAt(int index) const;
    template <class T>
    T* RowAt(int index) const
    {
        Node* row = RowAt(index);
        return row ? row->Get<T>() : nullptr;
    }

protected:
    void OnUpdate() override;

private:
    struct LiveRow
    {
        PooledRef<Node> node;
        int index = -1;
    };

    float Pitch() const;
    void Recycle();

    std::vector<LiveRow> rows;
    int count = 0;
    float rowHeight = 0;
    Callback seeded;
};
