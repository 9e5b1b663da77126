/*
 * Ends a mistaken read of a payload with a message that names both types.
 */
#include "core/base/Payload.h"

#include "engine/markup/Binder.h"
#include "platform/Errors.h"

void Payload::FailToRead(const std::type_info& wanted) const
{
    const Object* target = object;
    // Dereferencing the object yields its actual class, even if it was given through a base
    // pointer.
    const std::string given =
        IsEmpty() ? "nothing" : ComponentRegistry::NameOf(target ? typeid(*target) : value.type());
    Fatal(fmt::format("a payload of {} was read as {}", given, ComponentRegistry::NameOf(wanted)));
}
