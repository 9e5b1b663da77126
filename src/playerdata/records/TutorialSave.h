#pragma once

#include "playerdata/records/DataSave.h"

/// The tutorial in progress and the finished ones, which unlock features across the game.
struct TutorialSave final : DataSave<TutorialSave>
{
    using DataSave::DataSave;
    /// Drops the tutorial in progress, and marks as finished those that the player's level has left behind.
    void Fix() override;

    bool IsComplete(int id) const;
    /// Lets the side map's tutorials play again.
    void ClearUniverse();

    int CurTut = 0;
    int CurStep = 0;
    std::vector<int> Complete;

    JSON_MEMBERS(key, CurTut, CurStep, Complete);

private:
    void BackFill(std::initializer_list<int> ids);
};
