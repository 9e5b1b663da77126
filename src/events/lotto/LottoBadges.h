#pragma once

#include "core/widgets/UINoti.h"

/// Lit while an achievement can be claimed.
class UINotiAchievementLotto : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
};

/// Lit while today's free tickets wait.
class UINotiMerchantLotto : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
};

/// Lit while today's check-in waits.
class UINotiDailyLotto : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
};
