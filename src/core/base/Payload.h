#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <string>
#include <typeinfo>

/// One value of any type, or nothing: what a screen is shown with and what the event bus carries. Give several values
/// as a small struct. Reading another type than was given stops the program and names both; only a scene object may
/// be read as any class that it is.
class Payload
{
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(const char* text) : value(std::string(text)) {}

    template <class T>
    Payload(const Ref<T>& target) : Payload(target.Get())
    {
    }

    template <class T>
    Payload(T given)
    {
        if constexpr (IsSceneObject<T>())
            object = dynamic_cast<Object*>(given);
        else
            value = std::move(given);
    }

    bool IsEmpty() const { return !value.has_value() && !object; }

    template <class T>
    bool Is() const
    {
        if constexpr (IsSceneObject<T>())
            return dynamic_cast<T>(object.Get()) != nullptr;
        else
            return value.type() == typeid(T);
    }

    /// An empty payload reads as a null pointer to a scene object.
    template <class T>
    T Get() const
    {
        if (!Is<T>() && !(IsSceneObject<T>() && IsEmpty()))
            FailToRead(typeid(T));
        if constexpr (IsSceneObject<T>())
            return dynamic_cast<T>(object.Get());
        else
            return *std::any_cast<T>(&value);
    }

    /// For a screen that may be shown without a payload.
    template <class T>
    T GetOr(T fallback) const
    {
        return IsEmpty() ? fallback : Get<T>();
    }

private:
    template <class T>
    static constexpr bool IsSceneObject()
    {
        if constexpr (std::is_pointer_v<T>)
            return std::is_base_of_v<Object, std::remove_pointer_t<T>> && !std::is_const_v<std::remove_pointer_t<T>>;
        else
            return false;
    }

    [[noreturn]] void FailToRead(const std::type_info& wanted) const;

    std::any value;
    Ref<Object> object;
};
