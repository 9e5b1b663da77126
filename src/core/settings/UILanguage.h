#pragma once

#include "core/screens/UIView.h"
#include "engine/scene/Prefab.h"

class Text;

/// One language of the list. A tap switches to it.
class UILanguageItem : public Component
{
public:
    void SetView(std::string language);
    void OnClick_ChangeLanguage();

    void Bind(Binder& binder) override;

private:
    Ref<Node> mask;
    Ref<Text> tmpLanguage;
    std::string _language;
};

/// The list of languages.
class UILanguage : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;

    void Bind(Binder& binder) override;

private:
    void RemoveItems();

    Ref<Node> itemRoot;
    Prefab<UILanguageItem> languageItem;
    std::vector<Ref<UILanguageItem>> items;
};
