#pragma once

#include "engine/physics/Collider.h"
#include "engine/time/GameTime.h"
#include "platform/PerRun.h"

/// Finds the colliders that are switched on, always in the order in which they were switched on.
class Physics : public PerRun<Physics>
{
public:
    /// Bit n of a mask stands for the nodes of layer n.
    static constexpr int allLayers = ~0;

    std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, int layerMask = allLayers) const;
    std::vector<Ref<Collider>> OverlapPoint(Vec2 point, int layerMask = allLayers) const;

private:
    friend class Collider;
    friend class TriggerZone;

    /// The zones' bounds as they stand in this frame: each moving body tests itself against every zone.
    const std::vector<Rect>& ZoneBounds()
    {
        if (boundsFrame != GameTime::FrameCount())
            MeasureZones();
        return zoneBounds;
    }
    void MeasureZones();

    std::vector<Collider*> colliders;
    std::vector<TriggerZone*> zones;
    std::vector<Rect> zoneBounds;
    /// This frame's measure, compared with the last before it takes its place.
    std::vector<Rect> measuring;
    /// The frame of `zoneBounds`; a zone that comes or goes clears it.
    long boundsFrame = -1;
    /// Changes whenever a zone comes, goes, moves or changes size, so that a body at rest can tell that what it
    /// found last time still holds.
    unsigned zonesVersion = 0;
};
