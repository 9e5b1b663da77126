#pragma once

#include "engine/scene/Node.h"
#include "platform/PerRun.h"

#include <typeinfo>

/// What all singletons share, whatever their type.
class SingletonBase : public Component
{
protected:
    /// A node that outlives scenes: a copy of the template named after the type, or an empty one.
    static Node* MakeNode(const std::type_info& type);
    static Node* World();
};

/// A manager that exists once per run, found in the scene or made on first use: `class Foo : public
/// MonoSingleton<Foo>`. `S()` is empty only after an instance was destroyed, which is to say while the game quits.
template <class T>
class MonoSingleton : public SingletonBase
{
public:
    static const Ref<T>& S()
    {
        if (!instance && !applicationIsQuitting) [[unlikely]]
            FindOrCreate();
        return instance;
    }

    /// Never creates one: for code that only tidies up.
    static const Ref<T>& Existing() { return instance; }

protected:
    /// An override calls this first.
    void OnDestroy() override
    {
        instance = nullptr;
        applicationIsQuitting = true;
        RunScope::AtEnd([] { applicationIsQuitting = false; });
    }

private:
    static void FindOrCreate()
    {
        instance = World()->template GetInChildren<T>();
        if (instance)
            return;
        Node* home = MakeNode(typeid(T));
        T* placed = home->Get<T>();
        instance = placed ? placed : home->Add<T>();
    }

    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
};
