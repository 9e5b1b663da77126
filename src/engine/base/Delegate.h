#pragma once

#include "engine/base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

template <class Signature>
class Delegate;

/// A callback that knows its owner: `{this, &Foo::Bar}` or `{this, [this] { ... }}`.
/// - Calling one that is empty, or whose owner is gone, does nothing and gives the default result.
/// - Two are equal when they name the same method of the same object; a lambda equals only its own copies.
/// - It may be reassigned or destroyed from inside its own call.
/// - The target may leave out the arguments.
template <class Result, class... Args>
class Delegate<Result(Args...)>
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Owner* owner, Method method)
        : Delegate(owner, [owner, method](Args... args) -> Result {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                  return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
              else
                  return ((void)args, ..., static_cast<Result>((owner->*method)()));
          })
    {
        std::memcpy(target->method.data(), &method, sizeof method);
        target->takesArguments = std::is_invocable_v<Method, Owner*, Args...>;
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Delegate(const Object* owner, Function function)
        : target(std::make_shared<Target>())
    {
        if (owner)
            target->owner = owner->GetLifeline();
        if constexpr (std::is_invocable_v<Function&, Args...>)
            target->call = std::move(function);
        else
            target->call = [function = std::move(function)](Args...) mutable { return function(); };
        target->takesArguments = std::is_invocable_v<Function&, Args...>;
    }

    /// A lambda that captures nothing needs no owner.
    template <class Function>
    requires std::is_empty_v<Function> && std::is_invocable_v<Function, Args...> Delegate(Function function)
        : Delegate(nullptr, function)
    {
    }

    explicit operator bool() const { return target && !target->owner.IsCut(); }
    /// Whether the target reads the arguments, rather than leaving them out.
    bool TakesArguments() const { return sizeof...(Args) > 0 && target && target->takesArguments; }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        const std::shared_ptr<Target> running = target;
        return running->call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const
    {
        if (target == other.target)
            return true;
        return target && other.target && target->owner == other.target->owner && target->method != MethodKey{} &&
               target->method == other.target->method;
    }

private:
    using MethodKey = std::array<std::size_t, 2>;

    struct Target
    {
        std::function<Result(Args...)> call;
        Lifeline owner;
        MethodKey method{};
        bool takesArguments = false;
    };

    std::shared_ptr<Target> target;
};

using Callback = Delegate<void()>;
