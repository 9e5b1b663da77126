#pragma once

#include "core/app/AppManager.h"
#include "engine/scene/Node.h"

/// A manager that lasts for the run and is reached through the field `entry` of `AppManager`.
template <class T, Ref<T>& entry>
class ServiceManager : public MonoSingleton<T>
{
public:
    void Init(Node* parent)
    {
        entry = static_cast<T*>(this);
        if (parent)
            this->GetNode()->SetParent(parent);
        OnInit();
    }

protected:
    virtual void OnInit() {}
};
