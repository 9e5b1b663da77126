#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/RecyclingList.h"

class Image;
class Text;
class UICurrency;
struct UpgradeEntity;
struct UpgradeKind;

/// What the terms and the picture of a kind of upgrade are called.
namespace UpgradeNames
{
std::string Title(const UpgradeKind& kind, int title);
std::string Description(const UpgradeKind& kind);
/// In the atlas "Upgrade".
std::string Icon(const UpgradeKind& kind);
} // namespace UpgradeNames

/// A card in the list of upgrades.
class UIUpgradeItem : public Component, public IListItem
{
public:
    void onUpdateItem(int entry) override;
    int getIndex() const override { return index; }

    void Buy();
    /// Points the tutorial's hand at its button, and sees to it that the player can pay.
    void ShowHand();
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Null while it is bound to no entry.
    const UpgradeEntity* Entity() const;
    bool IsAffordable() const;
    void ShowAffordable();

    Ref<Image> imgIcon;
    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<UICurrency> price;
    Ref<Image> imgBuy;
    Sprite spActive;
    Sprite spUnActive;
    Ref<Node> objTime;
    int index = -1;
};
