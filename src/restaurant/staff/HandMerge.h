#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/Hand.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

#include <optional>

/// Slides a hand between two staff members who could merge: once in a level, and only the first few times.
class HandMerge : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void CheckMergeHand();
    Routine ShowLater();

    void HideHand();
    /// Shows the hint line while no popup is open and no lesson has a line of its own, at the first of its places
    /// where it covers no bubble on the floor; where there is none, it waits.
    void KeepWordsClear();
    /// Puts the hint line at that place, or back where the lessons have it.
    void PlaceWords(const Vec2* place);

    Prefab<Vorn::Tutorial::Hand> handObj;
    PooledRef<Vorn::Tutorial::Hand> hand;
    /// Whether the hint line that says what the glide means is up, and ours to take down.
    bool saysIt = false;
    /// Where the hint line may stand, best first.
    std::vector<Vec2> wordsAt;
    /// Where the lessons have the line.
    std::optional<Vec2> lessonPlace;
    TickData words;
    /// Once set, it stays set for the scene.
    RoutineHandle handle;
};
