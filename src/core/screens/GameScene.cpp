#include "core/screens/GameScene.h"

#include "core/resources/ResourceManager.h"
#include "engine/markup/Binder.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace
{
std::vector<std::string>& Opened()
{
    static std::vector<std::string> names;
    return names;
}

/// A framed screen stands over those behind it; a full screen, a banner or an overlay has no window.
Node* WindowOf(const Node* screen)
{
    const UIView* view = screen->Get<UIView>();
    if (!view || !view->content || !view->IsShown())
        return nullptr;
    const auto& parts = view->content->Children();
    const auto window = std::ranges::find_if(parts, [](const Node* part) { return part->id == "window"; });
    return window == parts.end() ? nullptr : *window;
}
} // namespace

const std::vector<std::string>& ScreenHost::OpenedClasses()
{
    return Opened();
}

const std::type_info* ScreenHost::NoteOpened(const std::type_info& type)
{
    Opened().push_back(ComponentRegistry::NameOf(type));
    return &type;
}

void ScreenHost::Bind(Binder& binder)
{
    BIND(posPopup);
}

UIView* ScreenHost::ShowByClass(const std::type_info& type, const Payload& payload)
{
    UIView* view = FindByClass(type);
    if (!view)
    {
        // Made out of sight and listed before it wakes: its parts may ask the host for it while they do.
        Node* cradle = posPopup->AddChild();
        cradle->SetActive(false);
        cradle->Destroy();
        const std::string& name = ComponentRegistry::NameOf(type);
        Log::Info("Screen {}", name);
        view = ResourceManager::S()->LoadView(name).Instantiate(cradle);
        if (!view)
            return nullptr;
        if (typeid(*view) != type)
        {
            Log::Error("The template Views/{} holds another screen", name);
            return nullptr;
        }
        views[type] = view;
        if (view->GetNode()->id.empty())
            view->GetNode()->id = name;
        view->GetNode()->SetParent(posPopup);
    }
    view->GetNode()->SetAsLastSibling();
    view->Show(payload);
    return view;
}

void ScreenHost::Show(UIView* view)
{
    view->content->SetActive(true);
    Restack();
}

void ScreenHost::Hide(UIView* view)
{
    view->content->SetActive(false);
    Restack();
}

Node* ScreenHost::TopWindow() const
{
    for (auto child = posPopup->Children().rbegin(); child != posPopup->Children().rend(); ++child)
        if (Node* window = WindowOf(*child))
            return window;
    return nullptr;
}

UIView* ScreenHost::CoverOver(const Node* target) const
{
    for (auto child = posPopup->Children().rbegin(); child != posPopup->Children().rend(); ++child)
    {
        UIView* view = (*child)->Get<UIView>();
        if (!view || !view->content || !view->IsShown() || !view->Covers())
            continue;
        for (const Node* up = target; up; up = up->Parent())
            if (up == *child)
                return nullptr;
        return view;
    }
    return nullptr;
}

void ScreenHost::Restack()
{
    // A popup brings a ribbon and a close button of its own; those of the screen under it, full or framed, dimmed
    // just above, would read as a second title and a second way out.
    bool underPopup = false;
    bool behind = false;
    for (auto child = posPopup->Children().rbegin(); child != posPopup->Children().rend(); ++child)
    {
        UIView* view = (*child)->Get<UIView>();
        if (!view || !view->content || !view->IsShown())
            continue;
        if (Node* title = view->content->Find("titleBar"))
            title->SetActive(!underPopup);
        view->Covered(behind);
        behind |= view->Covers();
        underPopup |= WindowOf(*child) != nullptr;
    }
}

UIView* ScreenHost::FindByClass(const std::type_info& type) const
{
    const auto found = views.find(type);
    return found == views.end() ? nullptr : found->second.Get();
}
