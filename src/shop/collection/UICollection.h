/*
 * Declares the equipment card and the screen that pools such cards. The screen gives each card an
 * id, and the card looks up the rest in the save whenever it draws.
 */
#pragma once

#include "core/resources/Pooling.h"
#include "core/screens/UIView.h"
#include "core/types/RewardTypes.h"
#include "engine/time/Routine.h"

class Image;
class ScrollView;
class Skeleton;
class Text;

/// The card of one piece of equipment.
class UIEquipment : public Component
{
public:
    void Set(int equipment);
    void SetNoti();
    void OnClick();

    void Bind(Binder& binder) override;

private:
    void SetLevel();

    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    Ref<Skeleton> ga;
    Ref<Node> objProgress;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Node> objNoti;
    // Assigned by Set, which has to run before the other methods are of use.
    int id = 0;
};

/// Every piece of equipment, owned or not, the best first.
class UICollection : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void SetEquipments();
    void OnLootReward(LootType type);
    void OnChangeCurrency(CurrencyType type);
    Routine ScrollToTop();

    // Released and refilled by each SetEquipments, so no card belongs to one piece for good.
    Vorn::Pooling<UIEquipment> equipments;
    Ref<ScrollView> sc;
    Ref<Text> txtCards;
};
