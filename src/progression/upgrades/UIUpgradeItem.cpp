/*
 * Binds a recycled card to one entry of the list in UIUpgrades and buys that upgrade. The card
 * keeps only its place in the list, and Entity looks up the zone's upgrade from there each time.
 * onUpdateItem paints the whole card, while balance changes repaint just the button. Buy has the
 * list record and remove the upgrade, then takes the price and feeds the piggy.
 */
#include "progression/upgrades/UIUpgradeItem.h"

#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/upgrades/UIPiggyGauge.h"
#include "progression/upgrades/UIUpgrades.h"

namespace
{
std::string Key(const UpgradeKind& kind)
{
    // AllProfit concerns no single subject, so its key is the bare type. A CookingTime upgrade
    // whose DescName is "Soda" gets "CookingTime-Soda".
    return kind.Type == UpgradeType::AllProfit ? EnumName(kind.Type) : EnumName(kind.Type) + "-" + kind.DescName();
}

UIUpgrades* List()
{
    return MainGameScene::S()->View<UIUpgrades>();
}
} // namespace

std::string UpgradeNames::Title(const UpgradeKind& kind, int title)
{
    return fmt::format("Upgrade/{}-{}", Key(kind), title);
}

std::string UpgradeNames::Description(const UpgradeKind& kind)
{
    return "Desc_Upgrade/" + Key(kind);
}

std::string UpgradeNames::Icon(const UpgradeKind& kind)
{
    // Apart from these two types, upgrades share the picture of their subject, whatever they
    // improve.
    return kind.Type == UpgradeType::AllProfit || kind.Type == UpgradeType::Open ? Key(kind) : kind.DescName();
}

const UpgradeEntity* UIUpgradeItem::Entity() const
{
    // The index is -1 before the first binding, and may lie past the end once a purchase has
    // shortened the list.
    if (index < 0 || index >= std::ssize(List()->Data()))
        return nullptr;
    return &DataManager::Base->Zone.Level()->Upgrade.at(List()->Data()[index].Index);
}

void UIUpgradeItem::onUpdateItem(int entry)
{
    index = entry;
    const UpgradeEntity* entity = Entity();
    if (!entity)
        return;
    // The player counts workers' levels from 1.
    const int value = entity->Value + (entity->Type == UpgradeType::Recruit ? 1 : 0);
    imgIcon->sprite = LoadSprite("Upgrade", UpgradeNames::Icon(*entity));
    // The title's number was drawn when the list was built, so a card keeps its wording when it
    // scrolls out and back.
    txtTitle->SetText(Translate(UpgradeNames::Title(*entity, List()->Data()[index].Title)));
    txtDesc->SetText(Translate(UpgradeNames::Description(*entity), value));
    objTime->SetActive(entity->Type == UpgradeType::CookingTime);
    price->Set(CurrencyData(Utils::LevelCurrency(), entity->Price));
    ShowAffordable();
}

void UIUpgradeItem::OnEnable()
{
    RegisterListener(EventID::ChangeCurrency, {this, &UIUpgradeItem::ShowAffordable});
}

void UIUpgradeItem::OnDisable()
{
    // Must name the same event and handler as OnEnable, so that a disabled card is no longer
    // repainted.
    RemoveListener(EventID::ChangeCurrency, {this, &UIUpgradeItem::ShowAffordable});
}

bool UIUpgradeItem::IsAffordable() const
{
    const UpgradeEntity* entity = Entity();
    // A card without an entry counts as not affordable, which also spares ShowAffordable a null
    // check.
    return entity && Helper::Compare(DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()), entity->Price);
}

void UIUpgradeItem::ShowAffordable()
{
    imgBuy->sprite = IsAffordable() ? spActive : spUnActive;
}

void UIUpgradeItem::Buy()
{
    // Read first: the purchase binds this card to the next upgrade.
    const UpgradeEntity* entity = Entity();
    if (!entity)
        return;
    // The inactive sprite changes only the look of the button, so a press still has to be checked
    // here.
    if (!IsAffordable())
        return UIToast::ShowTerm("You don't have enough coin");

    // This erases the entry from the list, but entity points into the zone's table, so the price
    // and the piggy's share below still belong to the upgrade just bought.
    List()->BuySuccess(index);
    DataManager::Save->User()->DecreaseCurrency(Utils::LevelCurrency(), entity->Price);
    DataManager::Save->User()->Save();
    DataManager::Save->Rookie()->Tracking(RookieMissionType::Upgrade, 1);
    List()->Piggy()->Feed(entity->Piggy);
}

void UIUpgradeItem::ShowHand()
{
    // Adds the whole price and not just the shortfall: a balance of 30 against a price of 100
    // becomes 130. The card must be bound to an entry by now, since Entity() is read without a
    // null check.
    if (!IsAffordable())
        DataManager::Save->User()->IncreaseCurrency(Utils::LevelCurrency(), Entity()->Price);
    Tutorial::PointOnScreen(imgBuy->GetNode(), LockType::Black, {}, {GetNode()});
}

void UIUpgradeItem::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(txtTitle);
    BIND(txtDesc);
    BIND(price);
    BIND(imgBuy);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spUnActive);
    BIND(objTime);
    BIND_ACTION(Buy);
}

REGISTER_COMPONENT(UIUpgradeItem);
