#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>

[[noreturn]] void FollowedEmptyRef(const char* where);

/// A reference to an `Object` that turns empty when its target is destroyed. Store a `Ref`; pass a pointer.
/// `T` may be incomplete where the field is declared, and may be an interface that an `Object` implements.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer object) : target(object)
    {
        if constexpr (std::is_convertible_v<Pointer, const Object*>)
            lifeline = object ? object->GetLifeline() : Lifeline();
        else
            lifeline = object ? dynamic_cast<const Object&>(*object).GetLifeline() : Lifeline();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!lifeline.IsAlive()) [[unlikely]]
            FollowedEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target = nullptr;
    Lifeline lifeline;
};
