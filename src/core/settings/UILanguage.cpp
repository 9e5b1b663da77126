/*
 * Fills the language list from the pool at each `Show` and hands the rows back at `Hide`. A tap on
 * a row sets the language and closes the screen.
 */
#include "core/settings/UILanguage.h"

#include "core/resources/PoolManager.h"
#include "database/Schema.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "progression/host/MainGameScene.h"

REGISTER_COMPONENT(UILanguageItem);
REGISTER_COMPONENT(UILanguage);

void UILanguageItem::Bind(Binder& binder)
{
    BIND(mask);
    BIND(tmpLanguage);
    BIND_ACTION(OnClick_ChangeLanguage);
}

void UILanguageItem::SetView(std::string language)
{
    _language = std::move(language);
    // Set both ways, as a pooled row may still carry the mask of its last use.
    mask->SetActive(Localization::S()->CurrentLanguage() == _language);
    const DB_Language* row = DB_Language::GetEntity(_language);
    tmpLanguage->SetText(row ? row->Language : _language);
}

void UILanguageItem::OnClick_ChangeLanguage()
{
    Localization::S()->SetLanguage(_language);
    // Hiding sends this very item back to the pool, so it comes last.
    MainGameScene::S()->Hide<UILanguage>();
}

void UILanguage::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(itemRoot);
    BIND(languageItem);
}

void UILanguage::Show(const Payload& payload)
{
    UIView::Show(payload);
    // A second `Show` without a `Hide` would otherwise list each language twice.
    RemoveItems();
    for (const std::string& language : Localization::S()->Languages())
        items.emplace_back(PoolManager::Spawn(languageItem, itemRoot))->SetView(language);
}

void UILanguage::Hide()
{
    UIView::Hide();
    RemoveItems();
}

void UILanguage::RemoveItems()
{
    // The list is emptied first, so a repeated call finds nothing to hand back twice.
    for (UILanguageItem* item : std::exchange(items, {}))
        PoolManager::Despawn(item);
}
