/*
 * Shows one piece of equipment, sells its next level and presents cards that were just received.
 * Show stores the payload in info, which the other methods read; SetLevel works out price, which
 * CanPay and LevelUp depend on. Depending on the payload, SetReceived then turns the popup into a
 * mere display and pays diamonds for a card that was refused. Hide runs the caller's callback and,
 * for loot, takes the next pending card from the save and shows the popup again.
 */
#include "shop/collection/UIInforEquipment.h"

#include "core/audio/AudioManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/collection/EquipmentPiece.h"
#include "shop/store/UIShop.h"

REGISTER_COMPONENT(UIInforEquipment);

namespace
{
float PercentAt(const EquipmentEntity& entity, int level)
{
    // Stats in MulStat are stored as factors, so the 1 that changes nothing is taken off: 1.25
    // becomes 25%. Other stats are stored as plain fractions, where 0.25 becomes 25%.
    return (entity.Config.at(level) - (Constant::MulStat.contains(entity.Stat) ? 1.0f : 0.0f)) * 100;
}
} // namespace

void UIInforEquipment::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(canvas);
    BIND(txtName);
    BIND(imgName);
    BIND(imgFrame);
    BIND(txtDesc);
    BIND(imgIcon);
    BIND(txtLevel);
    BIND(imgProgress);
    BIND(txtProgress);
    BIND(objBtnLevelUp);
    BIND(objBtnUnlock);
    BIND(objBtnReceived);
    BIND(objMax);
    BIND(objProgress);
    BIND(txtCurrency);
    BIND(imgLevelUp);
    BIND_REQUIRED(spNormal);
    BIND_REQUIRED(spNotEnough);
    BIND(txtStatBonus);
    BIND(txtValueBonus);
    BIND(posEffUpgrade);
    BIND(effUpgradePrb);
    BIND(objDiamond);
    BIND(uiCurrency);
    BIND_ACTION(LevelUp);
    BIND_ACTION(Unlock);
    BIND_ACTION(FindX);
}

void UIInforEquipment::Init()
{
    Channels::S()->evtLootReward.AddListener({this, &UIInforEquipment::SetProgress});
}

void UIInforEquipment::Show(const Payload& payload)
{
    UIView::Show(payload);
    info = payload.Get<EquipmentInfo>();
    // Only a popup opened with a special draw order leaves the ordinary sorting.
    canvas->overrideSorting = info.sort != EquipmentInfo::ordinary;
    canvas->sortingOrder = info.sort;

    const EquipmentPiece piece(info.id);
    txtName->SetText(piece.Name());
    txtName->color = Constant::Rarity2Color2.At(piece.entity->Rarity);
    imgName->color = imgFrame->color = Constant::Rarity2Color.At(piece.entity->Rarity);
    txtDesc->SetTerm(fmt::format("Desc_Equipment/{}", info.id));
    imgIcon->sprite = piece.Picture();
    txtStatBonus->SetTerm(fmt::format("Stat/{}", piece.entity->Stat));
    // Has to come before SetReceived, which switches off buttons that SetLevel may have switched
    // on.
    SetLevel();
    SetReceived();
    // Moves the tutorial on only after SetLevel, which asks for this same step when it sets the
    // price.
    Tutorial::Next(Tut::Collection, 2);
}

void UIInforEquipment::SetLevel()
{
    const EquipmentPiece piece(info.id);
    const bool canRise = piece.save->IsOwned() && !piece.IsMax();
    txtLevel->SetText(Translate("Equipment/Level", piece.save->Level + 1));
    SetProgress();

    std::string bonus = Format("{0:0.##}%", PercentAt(*piece.entity, piece.Level()));
    // The next level is read only when there is one: canRise rules out the last entry of the price
    // list.
    if (canRise)
        bonus += Format(" --> <color=#00FF0C>{0:0.##}%</color>", PercentAt(*piece.entity, piece.Level() + 1));
    txtValueBonus->SetText(bonus);

    objBtnUnlock->SetActive(!piece.save->IsOwned());
    objBtnLevelUp->SetActive(canRise);
    objProgress->SetActive(!piece.IsMax());
    objMax->SetActive(piece.IsMax());

    // The tutorial's level is on the house.
    price = Tutorial::Check(Tut::Collection, 2) ? 0 : piece.rarity->PriceEquipment[piece.Level()];
    // CanPay compares against price, so the new price must be in place by now.
    imgLevelUp->sprite = CanPay() ? spNormal : spNotEnough;
    txtCurrency->SetText(Helper::Show(price));
}

void UIInforEquipment::SetProgress()
{
    EquipmentPiece(info.id).ShowProgress(imgProgress, txtProgress);
}

void UIInforEquipment::SetReceived()
{
    const bool onlyShown = info.isLoot || info.sort == EquipmentInfo::preview;
    objBtnReceived->SetActive(onlyShown);
    objDiamond->SetActive(onlyShown && !info.isSuccess);
    if (!onlyShown)
        return;
    for (Node* node : {objBtnLevelUp, objBtnUnlock, objProgress})
        node->SetActive(false);
    // From here on diamonds are paid out, for a preview as well as for loot, unless isSuccess is
    // set.
    if (info.isSuccess)
        return;
    const CurrencyData refund(CurrencyType::Diamond, EquipmentPiece(info.id).rarity->DiamondEquipment);
    uiCurrency->Set("+" + Helper::Show(refund.Value));
    // The refund is handed over by showing the card, so each further Show with the same info would
    // hand it over again.
    MainGameScene::S()->Loot->Loot(refund);
}

bool UIInforEquipment::CanPay() const
{
    return Helper::Compare(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), price);
}

void UIInforEquipment::LevelUp()
{
    const EquipmentPiece piece(info.id);
    // Cards are checked before diamonds, so a player short of both is told about the cards.
    if (piece.save->Count < piece.CardsNeeded())
        return FindX();
    if (!CanPay())
        return SendToShop("You don't have enough diamond");

    // Noted now because SetLevel below replaces price with that of the following level. A free
    // level is not reported as diamonds spent.
    const bool paid = price != 0;
    DataManager::Save->User()->DecreaseCurrency(CurrencyType::Diamond, price);
    DataManager::Save->User()->Save();
    effUpgrade.Despawn();
    effUpgrade = ObjectPool::Spawn(effUpgradePrb, posEffUpgrade);
    // CardsNeeded is worked out before the call, so it is the amount for the level being left.
    piece.save->LevelUp(piece.CardsNeeded());
    SetLevel();

    AppManager::Analytics->OnUpgradeCollection(info.id);
    // Makes the collection sort and refill its cards while this popup is still open.
    Channels::S()->evtLevelUpEquip.Raise();
    AudioManager::Play("Upgrade_B");
    if (paid)
        AppManager::Analytics->SpendGem("UpgradeEquipment");
}

void UIInforEquipment::SendToShop(std::string_view reason) const
{
    UIToast::ShowTerm(reason);
    // The toast appears in any case, but the shop opens only once its tutorial is complete, and
    // not over the offline reward.
    if (info.sort != EquipmentInfo::overOfflineReward && Tutorial::IsComplete(Tut::Shop))
        MainGameScene::S()->Show<UIShop>()->SetStatus(ShopStatus::Chest);
}

void UIInforEquipment::Hide()
{
    if (!IsShown())
        return;
    UIView::Hide();
    effUpgrade.Despawn();
    // The callback is emptied before it runs, so one showing calls it no more than once.
    std::exchange(info.callback, nullptr)();
    if (!info.isLoot)
        return;

    CollectionSave* collection = DataManager::Save->Collection();
    // Each closing handles one pending card, and -1 ends the chain. If 3 and then 8 are pending,
    // closing the current card shows 3, and closing that one shows 8.
    if (const int next = collection->GetReward(); next != -1)
    {
        const bool taken = collection->ReciveReward({next, 1});
        // A card that is refused has left the pending ones too.
        collection->Save();
        Show(EquipmentInfo{.id = next, .isLoot = true, .isSuccess = taken});
    }
}
