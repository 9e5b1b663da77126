/*
 * Switches notification marks and passes their state upwards. A `UINoti` stores its state, raises
 * `OnChange` and shows its content; a `UINotiLink` listens to its children and combines their
 * states into one mark.
 */
#include "core/widgets/UINoti.h"

#include "engine/markup/Binder.h"

void UINoti::OnEnable()
{
    if (IsEnable)
        UpdateNoti();
}

void UINoti::iUpdate(bool isNoti)
{
    // Stored before the event, because a listening link reads `IsNoti` from its children.
    IsNoti = isNoti;
    OnChange.Raise(isNoti);
    if (content)
        content->SetActive(IsNoti);
}

void UINoti::Bind(Binder& binder)
{
    BIND(IsEnable);
    BIND_OPTIONAL(content);
}

void UINotiLink::OnWake()
{
    for (UINoti* child : childs)
        if (child)
            child->OnChange.AddListener({this, &UINotiLink::UpdateNoti});
}

void UINotiLink::OnDestroy()
{
    for (UINoti* child : childs)
        if (child)
            child->OnChange.RemoveListener({this, &UINotiLink::UpdateNoti});
}

void UINotiLink::OnEnable()
{
    for (UINoti* child : childs)
        if (child)
            child->UpdateNoti();
}

void UINotiLink::UpdateNoti(bool childNoti)
{
    if (childNoti == isNoti)
        return;
    // One child going off is not enough: with two on, the other still holds the mark.
    if (!childNoti && std::ranges::any_of(childs, [](const UINoti* child) { return child && child->IsNoti; }))
        return;
    isNoti = childNoti;
    if (content)
        content->SetActive(isNoti);
}

void UINotiLink::Bind(Binder& binder)
{
    BIND_OPTIONAL(content);
    BIND(childs);
}

REGISTER_COMPONENT(UINotiLink);
