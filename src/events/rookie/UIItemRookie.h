/*
 * Declares the list row for one rookie mission. It keeps the place, day and mission of its last
 * fill, and the claim and progress methods work from these, so they need onUpdateItem to have run
 * first.
 */
#pragma once

#include "core/types/LiveEventTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/RecyclingList.h"

class Image;
class Text;
struct RookieMissionEntity;

/// One mission of the rookie event's shown day.
class UIItemRookie : public Component, public IListItem
{
public:
    void onUpdateItem(int place) override;
    int getIndex() const override { return index; }
    void Bind(Binder& binder) override;

private:
    void OnDisable() override;
    void StopListening();
    void OnTracking(RookieMissionType type);
    /// Returns whether the mission is complete.
    bool ShowProgress();
    void Claim();
    void InProgress();

    Ref<Node> posPoint;
    Ref<Text> txtPoint;
    Ref<Text> txtDiamond;
    Ref<Text> txtMission;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress;
    Sprite spProgress;
    Sprite spComplete;
    Ref<Node> objClaim;
    Ref<Node> objInProcess;
    Ref<Node> objReceived;
    // Position in the screen's sorted list, or -1 before the first fill.
    int index = -1;
    int day = 0;
    // Borrowed from the screen's list, which points into the mission table. It is null until the
    // first fill.
    const RookieMissionEntity* entity = nullptr;
};
