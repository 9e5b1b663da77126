/*
 * Lists every piece in the equipment table as a pooled card and keeps the cards in step with the
 * save. SetEquipments sorts the ids and refills the pool; it runs when the screen is shown, when
 * equipment is looted and when a piece gains a level. A tap on a card opens UIInforEquipment,
 * which calls the card back on closing.
 */
#include "shop/collection/UICollection.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/collection/EquipmentPiece.h"
#include "shop/collection/UIInforEquipment.h"

REGISTER_COMPONENT(UIEquipment);
REGISTER_COMPONENT(UICollection);

void UIEquipment::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(txtLevel);
    BIND(ga);
    BIND(objProgress);
    BIND(imgProgress);
    BIND(txtProgress);
    BIND(objNoti);
    BIND_ACTION(OnClick);
}

void UIEquipment::Set(int equipment)
{
    id = equipment;
    const EquipmentPiece piece(id);
    ga->SetSkin(piece.save->IsOwned() ? EnumName(piece.entity->Rarity) : "Empty");
    imgIcon->sprite = piece.Picture();
    SetLevel();
}

void UIEquipment::SetLevel()
{
    const EquipmentPiece piece(id);
    // Levels are saved from 0 but shown from 1, so a saved 4 reads as 5.
    txtLevel->SetText(Translate("Level", piece.save->Level + 1));
    objProgress->SetActive(piece.save->IsOwned());
    piece.ShowProgress(imgProgress, txtProgress);
    SetNoti();
}

void UIEquipment::SetNoti()
{
    objNoti->SetActive(EquipmentPiece(id).save->CanLevelUp());
}

void UIEquipment::OnClick()
{
    // A level gained in the popup re-sorts the list behind it, so by the time of the callback this
    // card may hold another id. SetLevel reads the current one.
    MainGameScene::S()->Show<UIInforEquipment>(EquipmentInfo{.id = id, .callback = {this, &UIEquipment::SetLevel}});
}

void UICollection::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(sc);
    BIND(txtCards);
    Prefab<UIEquipment> cardPrb;
    Ref<Node> container;
    BIND(cardPrb);
    BIND(container);
    equipments.Set(cardPrb, container);
}

void UICollection::Init()
{
    Tutorial::RegisterComplete(Tut::Collection, {this, [this] { sc->vertical = true; }});
    RegisterListener(EventID::ChangeCurrency, {this, &UICollection::OnChangeCurrency});
    Channels::S()->evtLootReward.AddListener({this, &UICollection::OnLootReward});
    Channels::S()->evtLevelUpEquip.AddListener({this, &UICollection::SetEquipments});
}

void UICollection::Show(const Payload& payload)
{
    UIView::Show(payload);
    PostEvent(EventID::HideLeanUI);
    const auto owned =
        std::ranges::count_if(DataManager::Save->Collection()->Equipment.Values(), &EquipmentSave::IsOwned);
    txtCards->SetText(
        Translate("Cards found", static_cast<int>(owned), DataManager::Base->Equipment.Dictionary.Count()));
    SetEquipments();
    StartRoutine(this, ScrollToTop());
    if (Tutorial::Check(Tut::Collection, 2))
    {
        // Keeps the card that the tutorial points at in place. The listener registered in Init
        // lets the list scroll again.
        sc->vertical = false;
        Tutorial::PointOnScreen(equipments.InUse().front()->GetNode());
    }
}

Routine UICollection::ScrollToTop()
{
    co_await Frames(1);
    sc->SetVerticalPosition(1);
}

void UICollection::SetEquipments()
{
    // The listeners stay registered while the screen is closed; Show rebuilds the list anyway.
    if (!IsShown())
        return;
    std::vector<int> ids = DataManager::Base->Equipment.Dictionary.Keys();
    // The tuples are compared from left to right, largest first: an owned piece of the lowest
    // rarity still comes before a missing one of the highest. Equal pieces keep the table's order.
    std::ranges::stable_sort(ids, std::greater(), [](int id) {
        const EquipmentPiece piece(id);
        return std::tuple(piece.save->IsOwned(), piece.entity->Rarity, piece.save->Level);
    });
    equipments.Release(0);
    for (const int id : ids)
        equipments.Get()->Set(id);
}

void UICollection::OnLootReward(LootType type)
{
    if (type == LootType::Equipment)
        SetEquipments();
}

void UICollection::OnChangeCurrency(CurrencyType type)
{
    // Diamonds change neither the order nor the levels, so refreshing the marks is enough.
    if (type == CurrencyType::Diamond)
        for (UIEquipment* card : equipments.InUse())
            card->SetNoti();
}
