#pragma once

#include "app/App.h"
#include "platform/DateTime.h"

/// What stands in the way of what on the floor in one picture; each figure counts pairs.
struct CrowdCounts
{
    /// Something over the words or dishes of a bubble: another bubble, the hint line, or a label that floats up.
    int bubbleOverText = 0;
    /// An amount's pill over the words or dishes of a bubble, or a bubble over the figure of an amount.
    int pillAndBubble = 0;
    /// A bubble or a paid amount over somebody's face.
    int bubbleOverFace = 0;
    /// Of those, the ones where the bubble had a free place within reach.
    int faceWithRoom = 0;
    /// Something over the house's signboard.
    int bubbleOverSign = 0;
    /// A button of the HUD's side columns over a bubble or a face.
    int hudOverFloor = 0;

    /// What must never happen.
    int Hard() const { return bubbleOverText + pillAndBubble + bubbleOverSign; }
    int Total() const { return bubbleOverText + pillAndBubble + bubbleOverFace + bubbleOverSign + hudOverFloor; }
    CrowdCounts& operator+=(const CrowdCounts& other);
};

/// Counts what is covered on the floor in play, as the camera shows it now.
CrowdCounts CountCovered();

struct CrowdOptions
{
    /// Only the series of pictures whose name holds this text.
    std::string only;
    /// The most faces and side buttons that may be covered, summed over every picture.
    int most = 0;
    /// The most bubbles' words and signboards that may be covered.
    int mostHard = 0;
    /// The most faces covered where the bubble had room.
    int mostRoom = 0;
    std::string language = "English";
};

/// Stages every picture that `shots` takes and counts what is covered on its floor. It prints a line for each picture
/// where something is, and the sums; it fails when covered signboards and bubbles' words are more than `mostHard`,
/// faces covered where the bubble had room more than `mostRoom`, and faces and side buttons together more than `most`.
void RunCrowd(const AppSetup& setup, DateTime now, const CrowdOptions& options);
