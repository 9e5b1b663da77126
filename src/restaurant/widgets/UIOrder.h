#pragma once

#include "engine/scene/Prefab.h"
#include "platform/Enum.h"
#include "platform/OrderedMap.h"
#include "restaurant/stations/DishData.h"

class SizeFitter;
class UIDish;

/// The side to which a guest's order bubble opens.
NAMED_ENUM(OrderType, Mid, Left, Right);

/// The bubble over a guest: a picture and a count for each dish still to come.
class UIOrder : public Component
{
public:
    /// Lays the bubble out for that side and shows it.
    void Set(OrderType side);
    void Set(const std::vector<SharedDish>& lines);
    /// A portion of the line was served, and its amount already lowered.
    void Remove(const SharedDish& line);
    void Hide();

    void Bind(Binder& binder) override;

private:
    void AnchorFrame(OrderType side);
    void FitFrame();

    Ref<Node> content;
    Ref<Node> posDish;
    Prefab<UIDish> dishPrb;
    Ref<Node> all;
    Ref<Node> frame;
    Ref<Node> bottom;
    Ref<SizeFitter> contentSize;
    OrderedMap<SharedDish, Ref<UIDish>> dishs;
    /// For a bubble that opens to the right; mirrored for the left.
    float bottomX = 0;
    float allX = 0;
    /// The frame round a single dish.
    Vec2 singleSize;
};
