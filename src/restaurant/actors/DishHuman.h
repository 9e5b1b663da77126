#pragma once

#include "engine/scene/Prefab.h"
#include "restaurant/stations/DishData.h"

#include <optional>

class Dish;
class UICurrency;

/// The dish in a worker's hands, and its price label.
class DishHuman : public Component
{
public:
    /// None with empty hands.
    SharedDish Data() const;

    void Set(const SharedDish& portion);
    void ShowPrice(bool shown);
    void IncreaseProfit(float factor);
    /// The effect plays at `position`, or else at the dish.
    void Perfect(std::optional<Vec2> position = {});
    /// Empties the hands: with `isPay` the amount floats up, with `isEff` coins burst from the label.
    void Hide(bool isPay, bool isEff);
    /// 0 is behind the body, 1 in front.
    void SetSiblingIndex(int index);
    /// A loose copy of the dish, for the caller to throw and despawn.
    Dish* Jump();
    /// Throws a copy that is only for show.
    void Toss(Vec2 to);

    void Bind(Binder& binder) override;

private:
    void RefreshPrice();
    /// Beside the worker, so that it neither follows it nor goes with it.
    Node* Leave(const NodeTemplate& source, Vec2 position);

    Ref<Node> posDish;
    Prefab<Dish> dishPrb;
    Prefab<Dish> dishJump;
    Ref<UICurrency> price;
    Ref<Dish> dish;
};
