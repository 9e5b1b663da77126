#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A red dot that shows while its owner has something new.
class UINoti : public Component
{
public:
    /// Raised at every refresh.
    Event<bool> OnChange;
    bool IsNoti = false;
    /// Whether it refreshes itself when it is enabled.
    bool IsEnable = true;

    void UpdateNoti() { iUpdate(HasNoti()); }
    void Bind(Binder& binder) override;

protected:
    /// A link may ask this before the badge has woken.
    virtual bool HasNoti() = 0;
    /// Takes the state, passes it on and shows it.
    void iUpdate(bool isNoti);
    void OnEnable() override;

    Ref<Node> content;
};

/// One dot that shows while any of several badges does. It follows their changes only: a dot placed shown stays
/// until a badge turns on and every badge is off again.
class UINotiLink : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateNoti(bool childNoti);

    Ref<Node> content;
    std::vector<Ref<UINoti>> childs;
    bool isNoti = false;
};
