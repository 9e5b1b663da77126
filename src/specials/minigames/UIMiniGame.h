#pragma once

#include "engine/base/Color.h"
#include "engine/time/Routine.h"
#include "specials/minigames/PlayingCard.h"
#include "specials/popups/UISkillScreen.h"

class Text;
class UICurrency;

/// A memory game to be played.
struct MemoryDeal
{
    float exit = 30;
    /// The factor on the coins won.
    float ratio = 1;
    /// One for each card.
    std::vector<int> faces;
    /// Runs once the winnings have been handed over.
    Callback callback;
};

struct DataMiniGame
{
    static constexpr int diamondFace = -1;

    /// Solved, so that it stays face up.
    bool isOpen = false;
    /// A dish, or the diamond.
    int Id = 0;
};

/// A card of the memory game.
class UICardWoman : public PlayingCard
{
public:
    const DataMiniGame& Data() const { return data; }
    void Set(int face);
    void Close() override;
    void Complete() { data.isOpen = true; }

private:
    DataMiniGame data;
};

/// The memory game: find the pairs of a `MemoryDeal` before the time runs out.
class UIMiniGame : public UISkillScreen, public IPopup
{
public:
    void Back() override {}

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void Present() override;
    void Settle() override;
    void Open(UICardWoman* card);
    bool CheckComplete() const;
    Routine TurnBack(Ref<UICardWoman> first, Ref<UICardWoman> second);
    Routine CountDown(float seconds);
    /// One beat of the label's warning.
    void Fog();

    std::vector<Ref<UICardWoman>> items;
    Ref<Node> objLock;
    Ref<Text> timeEnd;
    Color calm;
    Color alarm;
    Color faded;
    float alarmScale = 1;
    /// The first card of the try under way.
    Ref<UICardWoman> late;
    double diamond = 0;
    int couple = 0;
};

/// Shows the `Winnings` of the memory game, and grants them as it closes.
class UIMiniGameReward : public UISkillScreen, public IPopup
{
public:
    struct Winnings
    {
        double coin = 0;
        double diamond = 0;
        Callback callback;
    };

    void Take() { Hide(); }

    void Bind(Binder& binder) override;

private:
    void Present() override;
    void Settle() override;

    Ref<Node> objDiamond;
    Ref<UICurrency> currency;
    Ref<Text> txtDiamond;
};
