/*
 * Leads to the equipment collection and to the specials, with badges recomputed from the save
 * whenever an event may have changed the answer. The collection button listens from waking and
 * settles whether it shows on the first frame. The special button holds back two of its listeners
 * until it is revealed, on the first frame or by its tutorial, and drops them again when its slots
 * are full.
 */
#include "progression/hud/CardButtons.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/collection/UICollection.h"
#include "specials/cards/UICollectionSpecial.h"

void UIButtonCollection::Listen()
{
    AwaitTutorial();
    RegisterListener(EventID::ChangeCurrency, {this, &UIButtonCollection::OnChangeCurrency});
    Channels::S()->evtLootRewardNoel.AddListener({this, &UIButtonCollection::OnLootReward});
    Channels::S()->evtLevelUpEquip.AddListener({this, &UIButtonCollection::CheckNoti});
    Channels::S()->evtOpenChestSuccess.AddListener({this, &UIButtonCollection::OnOpenChest});
}

void UIButtonCollection::OnFirstFrame()
{
    // Until the tutorial is complete or current the button stays hidden, but its listeners already
    // run and keep the badge up to date.
    SetActive(IsIntroduced());
    CheckNoti();
    StartTutorial();
}

void UIButtonCollection::OnChangeCurrency(CurrencyType changed)
{
    if (changed == CurrencyType::Diamond)
        CheckNoti();
}

void UIButtonCollection::OnLootReward(LootType type)
{
    if (type == LootType::Equipment)
        CheckNoti();
}

void UIButtonCollection::OnOpenChest()
{
    // An opened chest may have brought equipment, so both the badge and the tutorial get another
    // try here.
    CheckNoti();
    StartTutorial();
}

void UIButtonCollection::CheckNoti()
{
    objNoti->SetActive(std::ranges::any_of(DataManager::Save->Collection()->Equipment.Values(),
                                           [](const auto& piece) { return piece->CanLevelUp(); }));
}

void UIButtonCollection::OnClick()
{
    AdvanceTutorial();
    MainGameScene::S()->Show<UICollection>();
}

void UIButtonSpecial::Listen()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonSpecial::CheckNoti});
}

void UIButtonSpecial::OnFirstFrame()
{
    if (IsIntroduced())
        Reveal();
    else
        StartTutorial();
}

// Runs for a player who already knows the button and, through `Introduce`, for one who is being
// shown it, so the listeners are added here and not in `Listen`.
Node* UIButtonSpecial::Reveal()
{
    CheckNoti();
    Channels::S()->evtEquipSpecial.AddListener({this, &UIButtonSpecial::CheckNoti});
    RegisterListener(EventID::ReciveSpecial, {this, &UIButtonSpecial::CheckNoti});
    return TutoredButton::Reveal();
}

void UIButtonSpecial::CheckNoti()
{
    const SpecialSave* specials = DataManager::Save->Special();
    const auto equipped = std::ssize(specials->Equipped());
    const auto owned =
        std::ranges::count_if(specials->Dictionary.Values(), [](const auto& card) { return card->IsOwned(); });
    const bool hasRoom = equipped < SpecialSave::SlotCount;
    // With a free slot, 3 owned and 2 equipped light the badge, since one card is left over; 2
    // owned and 2 equipped do not.
    objNoti->SetActive(hasRoom && owned > equipped);
    if (hasRoom)
        return;
    // With no free slot the badge has nothing to announce, so only the listener for the start of
    // the game stays. This can run from inside either of the two events that it unsubscribes from.
    Channels::S()->evtEquipSpecial.RemoveListener({this, &UIButtonSpecial::CheckNoti});
    RemoveListener(EventID::ReciveSpecial, {this, &UIButtonSpecial::CheckNoti});
}

void UIButtonSpecial::OnClick()
{
    AdvanceTutorial();
    MainGameScene::S()->Show<UICollectionSpecial>();
    AppManager::Analytics->OnCollectionSpecial();
}

REGISTER_COMPONENT(UIButtonCollection);
REGISTER_COMPONENT(UIButtonSpecial);
