#include "core/tutorial/UITutorial.h"

#include "core/tutorial/Binders.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "platform/Log.h"
#include "progression/host/MainGameScene.h"

namespace Vorn::Tutorial
{
namespace
{
constexpr int liftedFloorOrder = 301;
constexpr int liftedScreenOrder = 302;
/// Over all that is lifted, and over the badges of lifted buttons.
constexpr int handOrder = 304;

void ShutGate(bool shut)
{
    if (TouchGate* gate = TouchGate::S())
        gate->Enable(shut);
}

/// A component that lasts as long as a lift, and the way to take it off again.
template <class T>
T* Borrow(Node* obj, std::vector<Callback>& undo)
{
    T* added = obj->Add<T>();
    undo.emplace_back(added, [obj, added] { obj->Remove(added); });
    return added;
}
} // namespace

void UITutorial::ShowHand(bool isUI, HandType handT, LockType lockT, bool isSkip, Node* parent, Vec2 offset, Nodes objs)
{
    CreateHand(isUI, handT, parent, offset);
    if (objs.empty())
        RayCast(parent);
    Guide(isUI, lockT, isSkip, objs);
}

void UITutorial::ShowHand(bool isUI, HandType handT, LockType lockT, bool isSkip, Node* parent, Node* start, Node* end,
                          Nodes objs)
{
    CreateHand(isUI, handT, parent, {});
    Guide(isUI, lockT, isSkip, objs);
    if (handT == HandType::Move)
        hand->Move(end, start, true);
}

void UITutorial::WhenClear(Node* target, std::function<void()> show)
{
    HideHand();
    const MainGameScene* host = MainGameScene::S();
    if (!host || !host->CoverOver(target))
        return show();
    waiting = target;
    showWhenClear = std::move(show);
    Say();
}

void UITutorial::CreateHand(bool isUI, HandType type, Node* parent, Vec2 offset)
{
    HideHand();
    hand = isUI ? static_cast<Vorn::Tutorial::Hand*>(uiHand.Instantiate(parent)) : objHand.Instantiate(parent);
    hand->GetNode()->Add<SortingGroup>()->sortingOrder = handOrder;
    hand->Aim(parent, true);
    hand->Set(type);
    // Never over what it points at: the player must read the label or the price to know what the tap does.
    if (type == HandType::Click)
        hand->HoldBeside(parent);
    hand->GetNode()->SetAnchoredPosition(hand->GetNode()->AnchoredPosition() + offset);
}

void UITutorial::Guide(bool isUI, LockType lockT, bool isSkip, Nodes objs)
{
    ShowLock(lockT);
    ShowSkip(isSkip);
    for (Node* obj : objs)
        RayCast(obj);
    ShutGate(isUI);
    Say();
}

void UITutorial::HideHand()
{
    waiting = nullptr;
    showWhenClear = nullptr;
    if (Component* old = std::exchange(hand, nullptr))
    {
        // Destruction waits for the end of the frame, and two hands must never be seen.
        old->SetActive(false);
        old->GetNode()->Destroy();
    }
    Clear();
    ShutGate(true);
    Say();
}

void UITutorial::ShowLock(LockType type)
{
    lock = type;
    const LockType shown = ShownLock();
    lockTransparent->SetActive(shown == LockType::Transparent);
    // Touches follow at once. But a step takes its dim away and the next puts it back within the same frame, and
    // switched off and on the dim would fade in again: it goes only if it is still unwanted once the frame is done.
    if (shown == LockType::Black)
        lockBlack->SetActive(true);
    lockBlack->Get<Graphic>()->raycast = shown == LockType::Black;
    MainGameScene::S()->LockTutorial = shown != LockType::None;
}

LockType UITutorial::ShownLock() const
{
    return shaded ? LockType::Black : lock;
}

void UITutorial::OnUpdate()
{
    if (ShownLock() != LockType::Black)
        lockBlack->SetActive(false);
    if (showWhenClear && (!waiting || !MainGameScene::S() || !MainGameScene::S()->CoverOver(waiting)))
    {
        const std::function<void()> show = std::exchange(showWhenClear, nullptr);
        // A target that has gone meanwhile leaves a step that can no longer be taken, and nothing to show.
        if (std::exchange(waiting, nullptr))
            show();
    }
    Say();
}

void UITutorial::Say()
{
    const MainGameScene* host = MainGameScene::S();
    const bool clear = hand ? hand->MayBeSeen() : !waiting && !(host && host->CoverOver(nullptr));
    txtSuggest->SetActive(saying && clear);
}

void UITutorial::ShowShade(bool isShow)
{
    shaded = isShow;
    ShowLock(lock);
}

void UITutorial::RayCast(Node* obj)
{
    if (!obj)
        return Log::Warning("[Tutorial]: Raycast null");
    if (hand && obj == hand->GetNode())
        return;
    obj->SetActive(true);
    if (obj->layer == uiLayer)
        LiftScreenElement(obj);
    else
        LiftFloorObject(obj);
}

void UITutorial::LiftScreenElement(Node* obj)
{
    Canvas* canvas = obj->Get<Canvas>();
    if (!canvas)
        canvas = Borrow<Canvas>(obj, undoLifts);
    undoLifts.emplace_back(canvas, [canvas, overrides = canvas->overrideSorting, order = canvas->sortingOrder] {
        canvas->overrideSorting = overrides;
        canvas->sortingOrder = order;
    });
    canvas->overrideSorting = true;
    canvas->sortingOrder = liftedScreenOrder;
}

// Floor and screens share one draw order, so the layer can stay: physics and later lifts depend on it.
void UITutorial::LiftFloorObject(Node* obj)
{
    SortingGroup* group = obj->Get<SortingGroup>();
    if (!group)
        group = Borrow<SortingGroup>(obj, undoLifts);
    undoLifts.emplace_back(group, [group, order = group->sortingOrder] { group->sortingOrder = order; });
    group->sortingOrder = liftedFloorOrder;
}

void UITutorial::Clear()
{
    // Latest first, so that what was lifted twice ends where it began.
    for (; !undoLifts.empty(); undoLifts.pop_back())
        undoLifts.back()();
    ShowLock(LockType::None);
    ShowSkip(false);
}

void UITutorial::ShowText(std::string text)
{
    txtSuggest->SetText(std::move(text));
    saying = true;
    Say();
}

void UITutorial::HideText()
{
    saying = false;
    Say();
}

void UITutorial::ShowBoxChat(std::string message, Node* parent)
{
    HideBoxChat();
    boxChat = boxChatPrb.Instantiate(parent);
    boxChat->Set(std::move(message));
}

void UITutorial::HideBoxChat()
{
    if (boxChat)
        boxChat->GetNode()->Destroy();
}

void UITutorial::Skip()
{
    HideHand();
    HideBoxChat();
}

void UITutorial::Tap2Continue()
{
    objTap2Continue->SetActive(false);
    Skip();
}

void UITutorial::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(lockBlack);
    BIND(lockTransparent);
    BIND(txtSuggest);
    BIND(objSkip);
    BIND(objTap2Continue);
    BIND(uiHand);
    BIND(objHand);
    BIND(boxChatPrb);
    BIND_ACTION(Skip);
    BIND_ACTION(Tap2Continue);
}

void UIBoxChat::Set(std::string message)
{
    txtMessage->SetText(std::move(message));
}

void UIBoxChat::Bind(Binder& binder)
{
    BIND(txtMessage);
}

REGISTER_COMPONENT(UITutorial);
REGISTER_COMPONENT(UIBoxChat);
} // namespace Vorn::Tutorial
