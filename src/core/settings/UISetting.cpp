/*
 * Draws the settings popup and carries out its buttons. The base class holds the toggles: each
 * goes through AudioManager, then Redraw reads Music and Sound back from the save and hands them
 * to two virtual hooks, which a subclass draws with. The links open through Desktop with addresses
 * from Settings, and the gift for the chat link depends on the Discord flag in the save.
 */
#include "core/settings/UISetting.h"

#include "core/app/DataliveManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/settings/UILanguage.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/RateManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UIFixMain.h"

REGISTER_COMPONENT(UISetting);

void UIAudioSwitches::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND_ACTION(ToggleMusic);
    BIND_ACTION(ToggleSound);
}

void UIAudioSwitches::Show(const Payload& payload)
{
    UIView::Show(payload);
    Redraw();
}

void UIAudioSwitches::ToggleMusic()
{
    // A saved 0 becomes 1 and anything else becomes 0. Redraw reads the save again, so the switch
    // shows the new state only if SetMusic has stored it by then.
    AudioManager::S()->SetMusic(DataManager::Save->General()->Music == 0 ? 1 : 0);
    Redraw();
}

void UIAudioSwitches::ToggleSound()
{
    AudioManager::S()->SetSound(DataManager::Save->General()->Sound == 0 ? 1 : 0);
    Redraw();
}

void UIAudioSwitches::Redraw()
{
    UpdateUIMusic(DataManager::Save->General()->Music > 0);
    UpdateUISound(DataManager::Save->General()->Sound > 0);
}

void UISetting::Bind(Binder& binder)
{
    UIAudioSwitches::Bind(binder);
    BIND(btnMusic);
    BIND(btnSound);
    BIND(frameMusic);
    BIND(frameSound);
    BIND(objDiamond);
    BIND(price);
    BIND(txtId);
    BIND_REQUIRED(colorOn);
    BIND_REQUIRED(colorOff);
    BIND_REQUIRED(travel);
    BIND_ACTION(ChangeLanguage);
    BIND_ACTION(Rate);
    BIND_ACTION(JoinFaceBook);
    BIND_ACTION(JoinDiscord);
    BIND_ACTION(JoinContact);
    BIND_ACTION(CopyId);
}

void UISetting::Init()
{
    PostEvent(EventID::HideLeanUI);
}

void UISetting::Show(const Payload& payload)
{
    UIAudioSwitches::Show(payload);
    objDiamond->SetActive(!DataManager::Save->General()->Discord);
    price->SetText(fmt::format("+{}", DataManager::Live->GameConfig.CurrencyDiscord));
    txtId->SetText(Translate("Setting/Id", DataManager::Save->User()->uId));
}

void UISetting::DrawSwitch(Image* track, Node* knob, bool on) const
{
    track->color = on ? colorOn : colorOff;
    // With a travel of 40, on puts the knob at x = 40 and off puts it at x = -40.
    knob->SetAnchoredPosition({on ? travel : -travel, 0});
}

void UISetting::ChangeLanguage()
{
    MainGameScene::S()->Show<UILanguage>();
}

void UISetting::Rate()
{
    AppManager::Rate->OpenStoreReview();
}

void UISetting::JoinFaceBook()
{
    Desktop::S()->OpenLink(Settings::S()->groupUrl);
}

void UISetting::JoinDiscord()
{
    Desktop::S()->OpenLink(Settings::S()->chatUrl);
    GeneralSave* general = DataManager::Save->General();
    // The flag is tested before ClampDiscord runs, since it decides whether this visit pays. The
    // icon is handed to Loot first and hidden only afterwards.
    if (!general->Discord)
    {
        const CurrencyData gift(CurrencyType::Diamond, DataManager::Live->GameConfig.CurrencyDiscord);
        MainGameScene::S()->Fix->Loot(gift, objDiamond);
        objDiamond->SetActive(false);
    }
    general->ClampDiscord();
}

void UISetting::JoinContact()
{
    Desktop::S()->OpenLink(Settings::S()->contactUrl);
}

void UISetting::CopyId()
{
    const std::string& id = DataManager::Save->User()->uId;
    Utils::CopyToClipboard(id);
    MainGameScene::S()->Toast->Show(Translate("Setting/Copied", id));
}
