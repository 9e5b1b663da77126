#pragma once

#include "playerdata/records/DataSave.h"

/// One offer of a helper.
struct HelperData
{
    /// A row of the table of random names.
    int Name = 0;
    int Star = 0;
    int Special = 0;

    JSON_MEMBERS(Name, Star, Special);
};

/// The special character who was invited to help for a while.
struct HelperSave final : DataSave<HelperSave>
{
    explicit HelperSave(std::string key);
    void Fix() override;

    void OpenFree() { --Free; }
    /// Starts the helper's stay.
    void SetHelper(const HelperData& data);

    /// Invitations left that need no ad.
    int Free;
    /// When the helper leaves.
    DateTime LastTimeExistSpecial;
    std::optional<HelperData> Helper;

    JSON_MEMBERS(key, Free, LastTimeExistSpecial, Helper);
};
