/*
 * Shows the line-up in slots and the other characters in a sorted list, and moves characters from
 * the list into the line-up. `Equip` fills a blank slot at once; with none left it keeps the id in
 * `swap` and turns swap mode on, which `Swap` or `Cancel` ends. Both ways of equipping go through
 * `Assign`, which puts the character to work, saves the line-up and redraws the slots. The list is
 * rebuilt afterwards, since it leaves out whoever is equipped.
 */
#include "specials/cards/UICollectionSpecial.h"

#include "core/events/Channels.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/staff/HumanManager.h"

#include <algorithm>

REGISTER_COMPONENT(UICollectionSpecial);

void UICollectionSpecial::Bind(Binder& binder)
{
    UIView::Bind(binder);
    Prefab<UICardSpecial> card;
    BIND(card);
    BIND(sc);
    BIND(rectUnEquip);
    BIND(slots);
    BIND(objNormal);
    BIND(objSwaps);
    BIND_REQUIRED(cardSwap);
    BIND(tutorialHand);
    BIND_ACTION(Cancel);
    cardSpecial.Set(card, rectUnEquip);
}

void UICollectionSpecial::Init()
{
    UIView::Init();
    Tutorial::RegisterComplete(Tut::SpecialScreen, {this, [this] { sc->vertical = true; }});
}

void UICollectionSpecial::Show(const Payload& payload)
{
    UIView::Show(payload);
    SetSlots();
    SetSpecials(true);
    SwapMode(false);
    // Comes after `SetSpecials`, as it points at the first card of the new list, which must not be
    // empty. The handler from `Init` frees the scrolling again.
    if (Tutorial::Check(Tut::SpecialScreen, 2))
    {
        sc->vertical = false;
        Tutorial::PointOnScreen(cardSpecial.InUse().front()->GetNode(), LockType::Black, tutorialHand);
    }
}

void UICollectionSpecial::Equip(int id)
{
    const int blank = DataManager::Save->Special()->FindBlank();
    if (blank == -1)
    {
        swap = id;
        cardSwap->Set(id);
        SwapMode(true);
        sc->SetVerticalPosition(1);
        return;
    }
    Assign(blank, id);
    SetSpecials(true);
    Channels::S()->evtEquipSpecial.Raise();
}

void UICollectionSpecial::Swap(int index)
{
    // Must precede `Assign`, which overwrites this slot and with it the id of the character who
    // leaves.
    MainGameManager::S()->Human->RemoveSpecial(DataManager::Save->Special()->Rend.At(index));
    Assign(index, swap);
    // Keeps the scroll position, unlike the other rebuilds.
    SetSpecials(false);
    SwapMode(false);
}

void UICollectionSpecial::Cancel()
{
    SetSpecials(true);
    SwapMode(false);
}

void UICollectionSpecial::Assign(int slot, int id)
{
    MainGameManager::S()->Human->UseSpecial(id);
    DataManager::Save->Special()->AddRend(slot, id);
    DataManager::Save->Special()->Save();
    SetSlots();
}

void UICollectionSpecial::SetSlots()
{
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        slots[slot]->Set(slot);
}

void UICollectionSpecial::SetSpecials(bool toTop)
{
    const SpecialSave* save = DataManager::Save->Special();
    std::vector<int> ids = save->Dictionary.Keys();
    for (const int equipped : save->Equipped())
        std::erase(ids, equipped);
    // Sorts downwards by owned, then rarity, then stars: an owned card comes before any unowned
    // one, and 3 stars before 2 only within the same rarity. Ties keep the order of the keys.
    std::ranges::stable_sort(ids, std::greater(), [&](int id) {
        const HumanSave& card = *save->Dictionary.At(id);
        return std::tuple(card.Level != -1, Specials::RarityOf(id), card.Star);
    });

    // Releases the cards in use, so that the loop below fills them afresh from the first.
    cardSpecial.Release(0);
    for (const int id : ids)
        cardSpecial.Get()->Set(id);
    if (toTop)
        sc->SetVerticalPosition(1);
}

void UICollectionSpecial::SwapMode(bool on)
{
    for (Node* each : objNormal)
        each->SetActive(!on);
    for (Node* each : objSwaps)
        each->SetActive(on);
    for (UISlotSpecial* slot : slots)
        slot->SwapMode(on);
}
