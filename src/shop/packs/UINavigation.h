#pragma once

#include "core/types/ShopTypes.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"

class UIButtonPackage;
class UIDot;

/// Lays arrows and dots over the pack popups, and turns from one to the next by itself.
class UINavigation : public Component
{
public:
    /// The button has opened its first page already.
    void Show(UIButtonPackage* source);
    /// Leaves the page as it is, and lets the next start-up popup open.
    void Hide();
    /// Closes the page too. Nothing happens while the pager is hidden.
    void Close();
    void OnPageClosed(PackageType type);

    void Next() { TurnTo(index + 1); }
    void Previous() { TurnTo(index - 1); }
    void Reset() { TurnTo(0); }

    void Bind(Binder& binder) override;

private:
    void TurnTo(int page);
    void SetUI();
    Routine Advance();

    Ref<Node> content;
    Ref<Node> objNext;
    Ref<Node> objPrevious;
    Ref<Node> posDot;
    Prefab<UIDot> dotPrb;
    Ref<Node> objNotiNext;
    Ref<Node> objNotiPrevious;

    Ref<UIButtonPackage> button;
    int index = 0;
    /// While the pager itself is closing a page.
    bool turning = false;
    std::vector<Ref<UIDot>> dots;
    RoutineHandle handle;
};
