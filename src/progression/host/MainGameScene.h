#pragma once

#include "core/base/TickData.h"
#include "core/screens/GameScene.h"

#include <deque>

class Human;
class UIFixMain;
class UIMainGame;
class UINavigation;
class UIToast;
class UIUnlock;
class UIUpgrade;
struct ConditionMergeHumanData;

namespace Vorn::Loot
{
class UILoot;
}

/// The screen host of every level: it opens screens by class, answers the back key, and leads to the HUD.
class MainGameScene : public GameScene<MainGameScene>
{
public:
    /// The top bar.
    Ref<Node> Fixed;
    Ref<UIMainGame> Main;
    Ref<UIToast> Toast;
    Ref<UIUnlock> Unlock;
    Ref<UIUpgrade> Upgrade;
    Ref<UIFixMain> Fix;
    Ref<Vorn::Loot::UILoot> Loot;
    Ref<UINavigation> Navigation;

    /// While the tutorial overlay blocks touches, the back key is ignored too.
    bool LockTutorial = false;

    using GameScene::Hide;
    using GameScene::Show;
    void Show(UIView* screen) override;
    void Hide(UIView* screen) override;
    /// Closes a screen for a lesson that begins: at once, or, while a press is held, once the finger is up, so that the
    /// player's tap goes through first.
    void HideForLesson(UIView* screen);

    /// Only the screen that hid the top bar can show it again.
    void ShowFixed(UIView* screen, bool value);
    /// Off lets screens be drawn over the top bar.
    void SortFixed(bool value);
    /// The popup shown last of those still open, if any.
    UIView* TopPopup() const;
    /// Opens the next of the popups that were due when the level started. Each of them calls this as it closes.
    void ShowStartPopup();

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    UIView* ShowByClass(const std::type_info& type, const Payload& payload) override;

private:
    void OnStartGame();
    void QueueEventPopups();
    void QueueWelcome();
    void QueueKeptFiles();
    void TellKept(const std::string& text);
    void OnMergeHumanSuccess(Human* worker);
    void OnMergeHumanSuccessMax(const ConditionMergeHumanData& condition);
    void OnStartTutorial(int tut);
    void HidePopups();
    void CheckBack();
    /// Tells the player once when the save has not been written for a while.
    void CheckWrites();

    TickData tick;
    /// The screen that hid the top bar.
    Ref<UIView> view;
    /// Both in the order in which they were shown.
    std::vector<Ref<UIView>> popups;
    /// A tutorial began while the finger was down: the popups, and these screens, close when it is up.
    bool hideAfterPress = false;
    std::vector<Ref<UIView>> hideAfterRelease;
    std::vector<Ref<UIView>> backs;
    std::deque<Callback> starts;
};
