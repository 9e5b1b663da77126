#include "core/widgets/UIToast.h"

#include "core/base/Utils.h"
#include "core/loot/Payloads.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "progression/host/MainGameScene.h"

void UIToastItem::Set(std::string text)
{
    txtContent->SetText(std::move(text));
}

const std::string& UIToastItem::Content() const
{
    return txtContent->GetText();
}

void UIToastItem::Bind(Binder& binder)
{
    BIND(txtContent);
}

void UIToastCurrency::Set(const CurrencyData& currency)
{
    const std::string key = Utils::GetCurrency(CurrencyType::Coin);
    UIToastItem::Set(Helper::Show(currency.Value));
    imgBg->sprite = LoadSprite("Currency", key);
    imgIcon->sprite = LoadSprite("IconCurrency", key);
    imgIcon->SetActive(Utils::IsLevelCurrency(currency.Type));
}

void UIToastCurrency::Bind(Binder& binder)
{
    UIToastItem::Bind(binder);
    BIND(imgBg);
    BIND(imgIcon);
}

void UIToast::ShowTerm(std::string_view term)
{
    MainGameScene::S()->Toast->Show(Translate(term));
}

void UIToast::ShowNotEnough(CurrencyType currency)
{
    ShowTerm("You don't have enough " + ToLower(Utils::GetCurrency(currency)));
}

void UIToast::Show(std::string content)
{
    // A button tapped again must not stack its answer on itself: the one shown goes, and the new one starts over.
    for (Node* shown : std::vector(GetNode()->Children().begin(), GetNode()->Children().end()))
    {
        const UIToastItem* item = shown->Get<UIToastItem>();
        if (shown->IsActive() && item && !shown->Get<UIToastCurrency>() && item->Content() == content)
            PoolManager::Despawn(shown);
    }
    UIToastItem* item = PoolManager::Spawn(itemPrb, GetNode());
    item->Set(std::move(content));
    Place(item);
}

void UIToast::ShowCurrency(const CurrencyData& currency)
{
    UIToastCurrency* item = PoolManager::Spawn(currencyPrb, GetNode());
    item->Set(currency);
    Place(item);
}

// All rise along the same curve, so one that began earlier is never lower than one after it: room made once is
// room for good.
void UIToast::Place(UIToastItem* item)
{
    Node* placed = item->GetNode();
    Layout::Refresh();
    float height = 0;
    for (const Node* part : placed->Children())
        height = std::max(height, part->Size().y);
    placed->SetLocalPosition({0, Foot(height)});
    for (Node* shown : GetNode()->Children())
        if (shown != placed && shown->IsActive() && shown->Get<UIToastItem>())
            shown->SetAnchoredPosition(shown->AnchoredPosition() + Vec2{0, height + gap});
}

// Over a framed screen, a popup or not, a toast would hide what it says: it rises to just under the window instead,
// where there is room for that.
float UIToast::Foot(float height) const
{
    const Node* window = MainGameScene::S()->TopWindow();
    if (!window)
        return 0;
    const Transform toLocal = GetNode()->WorldTransform().Inverse();
    const float windowFoot = (toLocal * window->WorldRect()).min.y;
    const float screenFoot = (toLocal * GetNode()->Parent()->WorldRect()).min.y + height / 2 + gap;
    // As close under the window as its rise allows; at the screen's foot the gap to the window may run short.
    const float start = std::max(windowFoot - gap - height / 2 - rise, screenFoot);
    return start + rise + height / 2 <= windowFoot ? std::min(start, 0.0f) : 0;
}

void UIToast::Bind(Binder& binder)
{
    BIND(itemPrb);
    BIND(currencyPrb);
    BIND(gap);
    BIND(rise);
}

REGISTER_COMPONENT(UIToastItem);
REGISTER_COMPONENT(UIToastCurrency);
REGISTER_COMPONENT(UIToast);
