/*
 * Keeps one listener list per event id and posts by walking a shared snapshot of it. Registering
 * and removing go through Edit, which copies the list if a post is holding it, so a listener may
 * do either in the middle of a post.
 */
#include "core/events/Observer.h"

void Observer::RegisterListener(EventID id, EventListener listener)
{
    List& list = Edit(id);
    std::erase_if(list, [](const EventListener& old) { return !old; });
    list.push_back(std::move(listener));
}

void Observer::RemoveListener(EventID id, const EventListener& listener)
{
    List& list = Edit(id);
    // In a list A, B, A this finds the last A. The base of a reverse iterator lies one element
    // further on, hence the std::next before erasing.
    const auto latest = std::find(list.rbegin(), list.rend(), listener);
    if (latest != list.rend())
        list.erase(std::next(latest).base());
}

void Observer::PostEvent(EventID id, const Payload& param)
{
    const auto found = listeners.find(id);
    if (found == listeners.end())
        return;
    // This second reference is what makes Edit copy instead of changing the list under the loop.
    const std::shared_ptr<const List> list = found->second;
    for (const EventListener& listener : *list)
        listener(EventParam{param});
}

Observer::List& Observer::Edit(EventID id)
{
    std::shared_ptr<List>& list = listeners[id];
    // The count is 0 for a new id, 1 when idle and higher during a post.
    if (list.use_count() != 1)
        list = std::make_shared<List>(list ? *list : List());
    return *list;
}

void RegisterListener(EventID id, EventListener listener)
{
    if (Observer* bus = Observer::S())
        bus->RegisterListener(id, std::move(listener));
}

void RemoveListener(EventID id, const EventListener& listener)
{
    if (Observer* bus = Observer::Existing())
        bus->RemoveListener(id, listener);
}

void PostEvent(EventID id, const Payload& param)
{
    if (Observer* bus = Observer::Existing())
        bus->PostEvent(id, param);
}
