/*
 * Defines the rows of two point shops, one class for each kind of reward. Cell ties a row to a
 * reward record, and PictureCell adds an icon and a label that it fills through the Picture
 * overload for that record. Registration at the end makes the classes available as components, and
 * the row's own base decides when ShowReward runs.
 */
#include "events/points/PointItems.h"

#include "core/app/DataManager.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "specials/cards/Specials.h"

namespace
{
/// A row of either shop whose reward is a `Record`.
template <class Item, class Record>
class Cell : public Item
{
public:
    // Taken from the record type, so it can be answered before the row has an entity.
    LootType Kind() const override { return Record::Kind; }

protected:
    // The row's reward must really be a Record, since the result of the cast is dereferenced
    // unchecked. Matching Kind to the entity's reward beforehand is what upholds this.
    const Record& Reward() const { return *this->Entity().Reward.template As<Record>(); }
};

// The unnamed int is the row, which only the currency picture needs; the overloads share one
// signature so that PictureCell can call them alike.
void Picture(const ChestData& chests, int, Image* icon, Text* label)
{
    icon->sprite = LoadSprite("Chest", chests.Type);
    // The term depends on the amount: 1 takes "Box" and 3 takes "Boxes".
    label->SetText(Translate(chests.Value <= 1 ? "Box" : "Boxes", chests.Value));
}

void Picture(const KeyData& keys, int, Image* icon, Text* label)
{
    icon->sprite = LoadSprite("ChestKey", keys.Type);
    label->SetText(Format("x{0}", keys.Value));
}

void Picture(const CurrencyData& currency, int row, Image* icon, Text* label)
{
    // Every other heap, so that few rows span the sizes.
    icon->sprite = LoadSprite("Gem", 2 * row);
    label->SetText(Helper::Show(currency.Value));
}

void Picture(const EquipmentData& cards, int, Image* icon, Text* label)
{
    // A random card has no piece to show yet, so its picture goes by rarity; a given one goes by
    // its id.
    icon->sprite = cards.IsRandom() ? LoadSprite("RandomEquipment", cards.Rarity) : LoadSprite("Equipment", cards.Id);
    label->SetText(Format("x{0}", cards.Value));
}

/// A picture over an amount.
template <class Item, class Record>
class PictureCell : public Cell<Item, Record>
{
public:
    void Bind(Binder& binder) override
    {
        Item::Bind(binder);
        BIND(imgIcon);
        BIND(txtItem);
    }

protected:
    // The overload is picked at compile time from the record type, so a new kind of reward needs a
    // Picture of its own above.
    void ShowReward() override { Picture(this->Reward(), this->index, imgIcon, txtItem); }

private:
    Ref<Image> imgIcon;
    Ref<Text> txtItem;
};
} // namespace

// clang-format off
class UINoelItemChest : public PictureCell<UINoelItem, ChestData> {};
class UINoelItemCurrency : public PictureCell<UINoelItem, CurrencyData> {};
class UINoelItemKey : public PictureCell<UINoelItem, KeyData> {};
// Built on Cell directly, so it asks the layout for no icon or label.
class UINoelItemSpecial : public Cell<UINoelItem, SpecialRwData> {};
class UIJerwelryItemChest : public PictureCell<UIJerwelryItem, ChestData> {};
class UIJerwelryItemCurrency : public PictureCell<UIJerwelryItem, CurrencyData> {};
class UIJerwelryItemKey : public PictureCell<UIJerwelryItem, KeyData> {};
class UIJerwelryItemEquipment : public PictureCell<UIJerwelryItem, EquipmentData> {};
// clang-format on

/// A given piece, in the frame of its rarity.
class UINoelItemEquipment : public PictureCell<UINoelItem, EquipmentData>
{
    void ShowReward() override
    {
        PictureCell::ShowReward();
        // The rarity is looked up in the equipment table by id, so this row needs a given piece
        // and not a random one.
        imgFrame->sprite =
            LoadSprite("MiniFrameEquipment", DataManager::Base->Equipment.Dictionary.At(Reward().Id).Rarity);
    }

    void Bind(Binder& binder) override
    {
        PictureCell::Bind(binder);
        BIND(imgFrame);
    }

    Ref<Image> imgFrame;
};

/// The character of the row, in person.
class UIJerwelryItemSpecial : public Cell<UIJerwelryItem, SpecialRwData>
{
    void ShowReward() override
    {
        nameTxt->SetText(Specials::Name(Reward().Id));
        // The term is built from the id: 7 looks up "Desc_Special/7", so a new character needs a
        // text under its own id.
        descTxt->SetText(Translate(fmt::format("Desc_Special/{}", Reward().Id)));
        sg.Show(Reward().Id, posSpecial);
    }

    void Bind(Binder& binder) override
    {
        // Keeps the bindings of the shared row, to which this class adds its own nodes.
        Cell::Bind(binder);
        BIND(posSpecial);
        BIND(nameTxt);
        BIND(descTxt);
    }

    Ref<Node> posSpecial;
    Ref<Text> nameTxt;
    Ref<Text> descTxt;
    SpecialFigure sg;
};

REGISTER_COMPONENT(UINoelItemChest);
REGISTER_COMPONENT(UINoelItemCurrency);
REGISTER_COMPONENT(UINoelItemEquipment);
REGISTER_COMPONENT(UINoelItemKey);
REGISTER_COMPONENT(UINoelItemSpecial);
REGISTER_COMPONENT(UIJerwelryItemChest);
REGISTER_COMPONENT(UIJerwelryItemCurrency);
REGISTER_COMPONENT(UIJerwelryItemEquipment);
REGISTER_COMPONENT(UIJerwelryItemKey);
REGISTER_COMPONENT(UIJerwelryItemSpecial);
