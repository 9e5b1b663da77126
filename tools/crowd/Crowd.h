#pragma once

#include "app/App.h"
#include "platform/DateTime.h"

/// What stands in the way of what on a full floor, seen at a few moments; each figure counts pairs.
struct CrowdCounts
{
    /// A bubble over the words or dishes of another.
    int bubbleOverText = 0;
    /// A bubble over somebody's face.
    int bubbleOverFace = 0;
    /// A bubble over the house's signboard.
    int bubbleOverSign = 0;
    /// A button of the HUD's side columns over a bubble or a face.
    int hudOverFloor = 0;

    int Total() const { return bubbleOverText + bubbleOverFace + bubbleOverSign + hudOverFloor; }
    CrowdCounts& operator+=(const CrowdCounts& other);
};

/// Counts what is covered on the floor in play, as the camera shows it now.
CrowdCounts CountCovered();

struct CrowdOptions
{
    /// Only the scenes whose name holds this text.
    std::string only;
    /// The most that the counts may add up to.
    int most = 0;
    std::string language = "English";
};

/// Fills every level and side map, prints a line of counts for each and their sum, and fails when that is above `most`.
void RunCrowd(const AppSetup& setup, DateTime now, const CrowdOptions& options);
