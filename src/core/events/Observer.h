#pragma once

#include "core/base/MonoSingleton.h"
#include "core/events/EventBus.h"

#include <map>

/// Keeps the listeners of the event bus. Most code uses the free functions of EventBus.h.
class Observer : public MonoSingleton<Observer>
{
public:
    void RegisterListener(EventID id, EventListener listener);
    /// Takes off the latest equal listener.
    void RemoveListener(EventID id, const EventListener& listener);
    void PostEvent(EventID id, const Payload& param = {});
    void ClearAllListener() { listeners.clear(); }

private:
    using List = std::vector<EventListener>;

    /// The id's list, copied first when a post is walking it.
    List& Edit(EventID id);

    std::map<EventID, std::shared_ptr<List>> listeners;
};
