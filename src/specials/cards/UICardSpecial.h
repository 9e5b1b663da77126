#pragma once

#include "engine/scene/Component.h"
#include "specials/cards/Specials.h"

/// A character's card: figure, rarity frame, stars and the cards towards the next. A level of -1 is "not owned".
class UICardSpecial : public Component
{
public:
    /// Shows the character as the player has it.
    void Set(int special);
    void SetSkin(int level);
    void SetFrame(int level);
    void SetStar(int count, int star);
    void OnClick();
    void Idle();
    /// Jiggles, to invite a choice.
    void Run();

    void Bind(Binder& binder) override;

private:
    Ref<Image> imgShadow;
    Ref<Node> content;
    Ref<Skeleton> ga;
    std::vector<Ref<UIStar>> stars;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    SpecialFigure sg;
    int id = 0;
};

/// One place of the line-up.
class UISlotSpecial : public Component
{
public:
    void Set(int slot);
    /// Shows the marker, and sets the card jiggling.
    void SwapMode(bool on);
    void Swap();

    void Bind(Binder& binder) override;

private:
    Ref<Node> objEmpty;
    Ref<UICardSpecial> cardSpecial;
    Ref<Node> swap;
    int index = 0;
};
