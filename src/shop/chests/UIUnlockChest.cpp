/*
 * Works through the chests waiting in the save, one popup at a time. Show keeps the payload in
 * data and fills the popup; Unlock closes it and passes the chest's type to UIChest, with
 * CheckReward as the callback. CheckReward fetches the next chest and calls Show again, until the
 * save has none left and the start-up popups get their turn.
 */
#include "shop/chests/UIUnlockChest.h"

#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/chests/UIChest.h"
#include "shop/store/UIShop.h"

REGISTER_COMPONENT(UIUnlockChest);

namespace
{
/// The popup lies over any tutorial's lock but that of its own.
constexpr int underLock = 100;
constexpr int overLock = 209;

bool IsPending(ChestType type)
{
    const auto chests = DataManager::Save->Chest()->Rewards.Get(type);
    // A type without an entry counts as not pending, just like one whose count is 0.
    return chests && chests->Value > 0;
}
} // namespace

void UIUnlockChest::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(txtItem);
    BIND(imgChest);
    BIND(objButtonUnlock);
    BIND(canvas);
    BIND_ACTION(Unlock);
}

void UIUnlockChest::Show(const Payload& payload)
{
    data = payload.Get<ChestData>();
    // The chest that was queued at the start may have been opened since.
    if (!IsPending(data.Type))
    {
        // Relies on GetReward not returning a chest whose count is 0, or Show and CheckReward
        // would go on calling each other.
        Hide();
        return CheckReward();
    }
    UIView::Show(payload);
    PostEvent(EventID::HideLeanUI);
    txtName->SetTerm(fmt::format("Name_Chest/{}", data.Type));
    txtItem->SetText(Translate(data.Value <= 1 ? "Box" : "Boxes", data.Value));
    imgChest->sprite = LoadSprite("Chest", data.Type);
    CheckTutorial();
}

void UIUnlockChest::CheckTutorial()
{
    if (!Tutorial::Init(Tut::Chest))
        return;
    canvas->sortingOrder = underLock;
    Tutorial::PointOnScreen(objButtonUnlock, LockType::Transparent);
}

void UIUnlockChest::Unlock()
{
    // Takes back the lower order that CheckTutorial may have set, so that the next chest offered
    // does not inherit it.
    canvas->sortingOrder = overLock;
    Tutorial::Next(Tut::Chest, 1);
    Hide();
    if (!IsPending(data.Type))
        return CheckReward();
    MainGameScene::S()->Hide<UIShop>();
    MainGameScene::S()->Show<UIChest>(UIChest::Opening{data.Type, {this, &UIUnlockChest::CheckReward}});
}

void UIUnlockChest::CheckReward()
{
    if (const std::shared_ptr<ChestData> next = DataManager::Save->Chest()->GetReward())
        Show(*next);
    else
        MainGameScene::S()->ShowStartPopup();
}
