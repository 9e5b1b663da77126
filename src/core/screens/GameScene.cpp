#include "core/screens/GameScene.h"

#include "core/resources/ResourceManager.h"
#include "engine/markup/Binder.h"
#include "platform/Log.h"

namespace
{
std::vector<std::string>& Opened()
{
    static std::vector<std::string> names;
    return names;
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
    ShowTitles();
}

void ScreenHost::Hide(UIView* view)
{
    view->content->SetActive(false);
    ShowTitles();
}

void ScreenHost::ShowTitles()
{
    // A popup brings a ribbon and a close button of its own; those of the full screen under it, dimmed just above,
    // would read as a second title and a second way out.
    bool underPopup = false;
    for (auto child = posPopup->Children().rbegin(); child != posPopup->Children().rend(); ++child)
    {
        const UIView* view = (*child)->Get<UIView>();
        if (!view || !view->content || !view->IsShown())
            continue;
        if (Node* title = view->content->Find("pageTitle"))
            title->SetActive(!underPopup);
        underPopup |=
            std::ranges::any_of(view->content->Children(), [](const Node* part) { return part->id == "window"; });
    }
}

UIView* ScreenHost::FindByClass(const std::type_info& type) const
{
    const auto found = views.find(type);
    return found == views.end() ? nullptr : found->second.Get();
}
