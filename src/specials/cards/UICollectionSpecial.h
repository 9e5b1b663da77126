#pragma once

#include "core/resources/Pooling.h"
#include "core/screens/UIView.h"
#include "specials/cards/UICardSpecial.h"

class ScrollView;

/// The line-up of special characters, over the cards of all the others.
class UICollectionSpecial : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    /// Fills the first empty slot; with none, asks which character makes room.
    void Equip(int id);
    void Swap(int index);
    void Cancel();

    void Bind(Binder& binder) override;

protected:
    void Init() override;

private:
    void Assign(int slot, int id);
    void SetSlots();
    void SetSpecials(bool toTop);
    void SwapMode(bool on);

    Ref<ScrollView> sc;
    Ref<Node> rectUnEquip;
    Vorn::Pooling<UICardSpecial> cardSpecial;
    std::vector<Ref<UISlotSpecial>> slots;
    std::vector<Ref<Node>> objNormal;
    std::vector<Ref<Node>> objSwaps;
    /// In swap mode, the card of the character who waits, where the collection stood.
    Ref<UICardSpecial> cardSwap;
    Vec2 tutorialHand;
    /// The character who waits for a slot.
    int swap = -1;
};
