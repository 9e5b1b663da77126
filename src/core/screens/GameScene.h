#pragma once

#include "core/screens/UIView.h"

#include <map>
#include <typeindex>

/// Keeps one screen of each class, made on first use from the template "Views/" + the class's name.
class ScreenHost : public Component
{
public:
    /// Puts the screen in front of the others and shows it. Gives it, or nothing when its template is missing.
    template <std::derived_from<UIView> V>
    V* Show(const Payload& payload = {})
    {
        return static_cast<V*>(ShowByClass(*opened<V>, payload));
    }

    /// The screen as it is; one that does not exist yet is shown first.
    template <std::derived_from<UIView> V>
    V* View()
    {
        V* view = Find<V>();
        return view ? view : Show<V>();
    }

    /// The screen, when it has been made.
    template <std::derived_from<UIView> V>
    V* Find() const
    {
        return static_cast<V*>(FindByClass(typeid(V)));
    }

    template <std::derived_from<UIView> V>
    void Hide()
    {
        if (UIView* view = Find<V>())
            view->Hide();
    }

    /// The window of the framed screen in front, if one is shown.
    Node* TopWindow() const;
    /// The screen that stands in front of `target` and hides it, if one does: the first shown in front of the screen
    /// that holds it, or any when it lies on the floor or the HUD. With no target, any shown screen.
    UIView* CoverOver(const Node* target) const;

    /// Only `UIView` calls these two.
    virtual void Show(UIView* view);
    virtual void Hide(UIView* view);

    /// The name of every class that some code opens, so that the content check can ask for its template.
    static const std::vector<std::string>& OpenedClasses();

    void Bind(Binder& binder) override;

protected:
    virtual UIView* ShowByClass(const std::type_info& type, const Payload& payload);

private:
    static const std::type_info* NoteOpened(const std::type_info& type);
    template <class V>
    static inline const std::type_info* const opened = NoteOpened(typeid(V));

    UIView* FindByClass(const std::type_info& type) const;
    /// Tells each screen whether another stands in front of it, and lets it show its own title and close button only
    /// while no popup does.
    void Restack();

    Ref<Node> posPopup;
    std::map<std::type_index, Ref<UIView>> views;
};

/// The screen host of a scene, reached as `T::S()`.
template <class T>
class GameScene : public ScreenHost, public SceneInstance<T>
{
protected:
    void OnWake() override { SceneInstance<T>::Claim(static_cast<T*>(this)); }
};
