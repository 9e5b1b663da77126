/*
 * Shows the shop as a stack of section views and scrolls to one on request. `Show` closes the
 * pager and shows the sections; `SetStatus` then starts a routine that waits a few frames before
 * it scrolls. That routine also locks the scrolling for a guided tour, and the handlers from
 * `Init` release it.
 */
#include "shop/store/UIShop.h"

#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "progression/host/MainGameScene.h"
#include "shop/packs/UINavigation.h"

namespace
{
/// These hold the list still on the section that they explain.
constexpr int guidedTours[] = {Tut::Shop, Tut::Season};
} // namespace

void UIShop::Init()
{
    // Pairs with the lock in `Snap`; without it the list would stay locked after the tour.
    for (const int tut : guidedTours)
        Tutorial::RegisterComplete(tut, {this, [this] { sc->vertical = true; }});
    RegisterListener(EventID::StartTutorial, {this, &UIShop::OnStartTutorial});
}

void UIShop::Show(const Payload&)
{
    // The diamond counter can be tapped over the pager, whose next page would cover the shop.
    MainGameScene::S()->Navigation->Close();
    UIView::Show();
    PostEvent(EventID::HideLeanUI);
    for (UIView* section : targets)
        section->Show();
    offer->Show();
}

void UIShop::Hide()
{
    UIView::Hide();
    Tutorial::Init(Tut::SpecialScreen);
}

void UIShop::Back()
{
    UIView::Back();
    Tutorial::Init(Tut::Package);
    Tutorial::Next(Tut::Package, 1);
}

void UIShop::SetStatus(ShopStatus status)
{
    // `None` is -1, which turns into a huge index that `at` refuses, so pass a real section.
    StartRoutine(this, Snap(targets.at(static_cast<size_t>(status))->GetNode()));
}

Routine UIShop::Snap(Ref<Node> target)
{
    co_await Frames(3);
    sc->ScrollTo(target);
    co_await Frames(1);
    for (const int tut : guidedTours)
    {
        // Looked up before `Next`, which may move the tour past step 2.
        if (Tutorial::Check(tut, 2))
            sc->vertical = false;
        Tutorial::Next(tut, 2);
    }
}

void UIShop::OnStartTutorial(int tut)
{
    if (!Constant::TutorialNotHidePopup.contains(tut) && tut != Tut::SpecialScreen)
        MainGameScene::S()->HideForLesson(this);
}

void UIShop::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(sc);
    BIND(targets);
    BIND(offer);
    // `Gem` is the last value, 5, so six entries are needed for `SetStatus` to reach each section.
    if (std::ssize(targets) != static_cast<int>(ShopStatus::Gem) + 1)
        binder.Fail("targets must list the six sections");
}

REGISTER_COMPONENT(UIShop);
