#pragma once

#include "core/screens/UIView.h"
#include "core/types/RewardTypes.h"
#include "engine/draw/Sprite.h"

class Image;
class Machines;
class Text;

/// A bubble over a station with one button that buys something. It is part of the level's scene.
class StationPopup : public UIView
{
public:
    /// The station that it shows, or showed last.
    Machines* Station() const { return machine; }
    void Hide() override;
    /// Closes it, unless the player has yet to learn what it is for.
    void Cancel();
    void Back() override { Cancel(); }
    void Bind(Binder& binder) override;

protected:
    /// The tutorial that teaches it, and the step of that tutorial which opens it.
    StationPopup(int tutorial, int step) : tutorial(tutorial), step(step) {}

    void OnWake() override;
    void OnStart() override;
    void Open(Vec2 position, Machines* station);
    void UpdateButton();
    /// Tells the player when the balance falls short.
    bool CheckPrice() const;

    Ref<Machines> machine;

private:
    void CheckPosPopup(Vec2 position);
    void OnChangeCurrency(CurrencyType changed);
    void OnStartTutorial(int tut);

    const int tutorial;
    const int step;
    Ref<Node> frame;
    /// The tail that points at the station.
    Ref<Node> bottom;
    Ref<Text> txtName;
    Ref<Image> imgButton;
    Sprite spActive;
    Sprite spUnActive;
    Vec2 handOffset;
    /// How far from the middle of the floor the bubble may be, and its tail from the middle of the bubble.
    float maxX = 0;
    float maxTailX = 0;
};
