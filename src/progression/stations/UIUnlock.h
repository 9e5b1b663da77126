/*
 * Adds a dish picture, a price and the purchase of a closed station to the shared bubble.
 */
#pragma once

#include "progression/stations/StationPopup.h"

class UICurrency;

/// Sells a closed station.
class UIUnlock : public StationPopup
{
public:
    UIUnlock();

    void Set(Vec2 position, Machines* station);
    void Unlock();
    void Bind(Binder& binder) override;

private:
    void AskForRating();

    Ref<Image> imgDish;
    Ref<UICurrency> currency;
};
