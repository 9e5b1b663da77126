/*
 * Fills the greeting from the zone in the user record, so the record must already hold the new
 * zone when the popup opens. Closing it calls on the scene for a start-up popup, which is how the
 * greeting hands control on.
 */
#include "progression/renovation/UIWelcomeMap.h"

#include "core/events/EventBus.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/renovation/Places.h"

void UIWelcomeMap::Show(const Payload& payload)
{
    UIView::Show(payload);
    PostEvent(EventID::HideLeanUI);
    const int zone = DataManager::Save->User()->Zone;
    txtTitle->SetText(Translate("Welcome to", Places::Name(zone)));
    imgIcon->sprite = Places::Picture(zone);
}

void UIWelcomeMap::Hide()
{
    UIView::Hide();
    MainGameScene::S()->ShowStartPopup();
}

void UIWelcomeMap::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTitle);
    BIND(imgIcon);
}

REGISTER_COMPONENT(UIWelcomeMap);
