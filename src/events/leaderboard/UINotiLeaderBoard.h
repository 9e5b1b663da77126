#pragma once

#include "core/widgets/UINoti.h"

/// Lit once the event's screen has been opened a few times without a look at the leaderboard.
class UINotiLeaderBoard : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
    void OnCompleteTutorial(int tut);
};
