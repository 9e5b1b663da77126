#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/RecyclingList.h"

class Image;
class Text;
class UILeaderBoard;

/// One place on the leaderboard: who holds it, how far they are, and its prize.
class UIRankItem : public Component, public IListItem
{
public:
    void onUpdateItem(int place) override;
    int getIndex() const override { return index; }
    void Bind(Binder& binder) override;

private:
    UILeaderBoard* Board() const;
    void ClickGift();

    Ref<Text> indexTxt;
    Ref<Text> completeTxt;
    Ref<Text> timeUserTxt;
    Ref<Text> nameTxt;
    Ref<Image> frame;
    Ref<Image> gift;
    /// The frames of the player's row and of the others.
    Sprite select;
    Sprite unSelect;
    Ref<Node> targetReward;
    /// The leader's crown.
    Ref<Node> content;
    int index = -1;
};
