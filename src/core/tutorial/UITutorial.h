#pragma once

#include "core/screens/UIView.h"
#include "core/tutorial/Hand.h"
#include "engine/scene/Prefab.h"

#include <functional>
#include <vector>

class Text;

namespace Vorn::Tutorial
{
/// A speech box of the overlay.
class UIBoxChat : public Component
{
public:
    void Set(std::string message);
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtMessage;
};

/// What a tutorial step lays over the game: a lock that stops touches, a hand, a hint, and the things to touch lifted
/// above the lock. Reach it with `Tutorial::UI()`; Tutorial.h also has short forms for the usual hands.
class UITutorial : public UIView
{
public:
    using Nodes = std::vector<Node*>;

    /// A hand on `parent`. It lifts `objs`, or with none `parent`.
    void ShowHand(bool isUI, HandType handT, LockType lockT, bool isSkip, Node* parent, Vec2 offset, Nodes objs = {});
    /// A hand that glides from `start` to `end`. It lifts only `objs`.
    void ShowHand(bool isUI, HandType handT, LockType lockT, bool isSkip, Node* parent, Node* start, Node* end,
                  Nodes objs = {});
    /// Removes the hand with its lock and its lifts, or forgets the one that waits. The hint and the speech box stay.
    void HideHand();
    Vorn::Tutorial::Hand* Hand() const { return hand; }
    /// Puts a step's hand up with `show` at once or, while a screen stands over `target`, as soon as none does: the
    /// step's lock and lifts wait with it, so that the screen stays in reach. The next hand, or `HideHand`, forgets it.
    void WhenClear(Node* target, std::function<void()> show);
    /// Whether a lesson has a hand up, or one that waits.
    bool Guiding() const { return hand || waiting; }

    void ShowLock(LockType type);
    /// The black lock of a drag. It lies over whatever lock a tutorial has up, and leaves that as it is.
    void ShowShade(bool isShow);
    /// Lifts one object above the lock, for the eye and the finger.
    void RayCast(Node* obj);
    /// Puts back all that was lifted, and removes the lock and the skip button.
    void Clear();

    /// The hint line. It is seen with the lesson's hand, and not while its hand waits; with no hand of a lesson, while
    /// no screen stands over the floor.
    void ShowText(std::string text);
    void HideText();
    /// The line of `ShowText`, which a hint may move out of the way of what it would cover.
    Text* Line() const { return txtSuggest; }
    void ShowBoxChat(std::string message, Node* parent);
    void HideBoxChat();
    void ShowSkip(bool isShow) { objSkip->SetActive(isShow); }
    void Skip();
    void ShowTap2Continue() { objTap2Continue->SetActive(true); }
    void Tap2Continue();

    void Bind(Binder& binder) override;
    /// It lays a hint or a hand over the game, whenever it was first needed, and the screen under it stays in front.
    bool Covers() const override { return false; }

protected:
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override;

private:
    LockType ShownLock() const;
    void Say();
    void CreateHand(bool isUI, HandType type, Node* parent, Vec2 offset);
    void Guide(bool isUI, LockType lockT, bool isSkip, Nodes objs);
    void LiftScreenElement(Node* obj);
    void LiftFloorObject(Node* obj);

    Ref<Node> lockBlack;
    Ref<Node> lockTransparent;
    Ref<Text> txtSuggest;
    Ref<Node> objSkip;
    Ref<Node> objTap2Continue;
    Prefab<UIHand> uiHand;
    Prefab<ObjHand> objHand;
    Prefab<UIBoxChat> boxChatPrb;

    Ref<Vorn::Tutorial::Hand> hand;
    Ref<Node> waiting;
    std::function<void()> showWhenClear;
    bool saying = false;
    Ref<UIBoxChat> boxChat;
    LockType lock = LockType::None;
    bool shaded = false;
    /// One for each lift, skipped when what was lifted is gone.
    std::vector<Callback> undoLifts;
};
} // namespace Vorn::Tutorial
