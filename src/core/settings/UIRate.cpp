/*
 * Reports step 1 of the Rate tutorial as performed, then opens the store review and closes the
 * popup.
 */
#include "core/settings/UIRate.h"

#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "playerdata/services/RateManager.h"

REGISTER_COMPONENT(UIRate);

void UIRate::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND_ACTION(Rate);
}

void UIRate::Rate()
{
    Tutorial::Next(Tut::Rate, 1);
    AppManager::Rate->OpenStoreReview();
    Hide();
}
