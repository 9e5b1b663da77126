#pragma once

#include "engine/scene/Prefab.h"
#include "platform/Log.h"

namespace Vorn
{
/// The rows of a list screen, kept between fillings: `Release(0)`, then one `Get()` for each row.
template <class T>
class Pooling
{
public:
    bool IsValid() const { return static_cast<bool>(source); }
    int Count() const { return static_cast<int>(inUse.size()); }
    /// In the order in which they were handed out.
    const std::vector<Ref<T>>& InUse() const { return inUse; }

    /// No parent keeps the one set before.
    void Set(Prefab<T> row, Node* rowParent)
    {
        source = row;
        if (rowParent)
            parent = rowParent;
    }

    /// A released row or a new one, placed last among its siblings.
    T* Get()
    {
        if (!source)
        {
            Log::Error("Pooling Object: Prefab NULL");
            return nullptr;
        }
        if (unUse.empty())
            return inUse.emplace_back(source.Instantiate(parent));
        T* row = inUse.emplace_back(unUse.front());
        unUse.erase(unUse.begin());
        row->GetNode()->SetAsLastSibling();
        row->SetActive(true);
        return row;
    }

    /// The row in use at `idx` when that lies before `from` (-1: anywhere); otherwise a further one.
    T* Get(int idx, int from)
    {
        if ((from == -1 || idx < from) && idx < Count())
            return inUse[idx];
        if (from != -1)
            return Get();
        Log::Error("Pooling Object: Prefab NULL: {}", idx);
        return nullptr;
    }

    void Release(T* row)
    {
        row->SetActive(false);
        if (std::erase(inUse, row) > 0)
            unUse.emplace_back(row);
    }

    /// The rows from that index on. The last of them is the first to be reused.
    void Release(int from)
    {
        while (Count() > from)
        {
            unUse.insert(unUse.begin(), inUse[from]);
            inUse.erase(inUse.begin() + from);
            unUse.front()->SetActive(false);
        }
    }

    void Clear()
    {
        Release(0);
        for (T* row : std::exchange(unUse, {}))
            row->GetNode()->Destroy();
    }

private:
    Prefab<T> source;
    Ref<Node> parent;
    std::vector<Ref<T>> unUse;
    std::vector<Ref<T>> inUse;
};
} // namespace Vorn
