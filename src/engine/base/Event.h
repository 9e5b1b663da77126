#pragma once

#include "engine/base/Delegate.h"

#include <algorithm>
#include <vector>

enum class CallOrder
{
    FirstAddedFirst,
    LastAddedFirst
};

/// A list of listeners without duplicates. `Raise` calls those that were listed when it began, so listeners may
/// add, remove and raise. A listener whose owner is gone drops out by itself. On a shared channel, those that read the
/// value come before those that leave it out, each kind newest first.
template <CallOrder order, class... Args>
class ListenerList
{
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener)
    {
        std::erase_if(listeners, [](const Listener& old) { return !old; });
        if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.insert(order == CallOrder::FirstAddedFirst ? listeners.end() : listeners.begin(),
                             std::move(listener));
    }

    void RemoveListener(const Listener& listener) { std::erase(listeners, listener); }
    void RemoveAllListeners() { listeners.clear(); }
    bool HasListeners() const { return !listeners.empty(); }

    void Raise(Args... args) const
    {
        const std::vector<Listener> called(listeners);
        if constexpr (order == CallOrder::LastAddedFirst && sizeof...(Args) > 0)
        {
            for (const bool readers : {true, false})
                for (const Listener& listener : called)
                    if (listener.TakesArguments() == readers)
                        listener(args...);
        }
        else
        {
            for (const Listener& listener : called)
                listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

/// Something that happens to one object: a click, the end of a clip, an answer.
template <class... Args>
using Event = ListenerList<CallOrder::FirstAddedFirst, Args...>;

/// A channel that scene objects share. It outlives scenes, and calls its newest listener first.
template <class... Args>
using GameEvent = ListenerList<CallOrder::LastAddedFirst, Args...>;
