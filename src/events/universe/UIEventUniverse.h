#pragma once

#include "engine/draw/Image.h"
#include "events/hub/UIEvent.h"

class RecyclingList;

/// The screen of a side-map event: its pass, and the ways to the map and to the race.
class UIEventUniverse : public UIEvent
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    /// The missions' ids in the order of the list.
    const std::vector<int>& Data() const { return data; }
    /// The ids of the pass's missions, in table order.
    static std::vector<int> Steps();
    void Bind(Binder& binder) override;

private:
    void Init() override;
    void Sort();
    int FirstOpenRow() const;
    void ShowPremium();
    void BuyPremium();
    void Enter();
    void Exit();
    void OpenLeaderBoard();

    Ref<RecyclingList> dsc;
    Ref<Node> objNone;
    Ref<Node> objBot;
    Ref<Node> objV;
    Ref<Node> objPre;
    Ref<Node> objEnter;
    Ref<Node> objExit;
    Ref<Text> countTxt;
    Ref<Text> txtPrice;
    Ref<Text> txtTitle;
    Ref<Image> btnPremium;
    Ref<Image> imgBanner;
    Sprite spActive;
    Sprite spUnActive;
    std::vector<int> data;
};
