#pragma once

#include "core/widgets/UINoti.h"

/// Lit while a mission of its day can be claimed.
class UINotiTabRookie : public UINoti
{
public:
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    bool HasNoti() override;
    void OnReceived(int day);

    int index = 0;
};

/// Lit while a mission of any open day can be claimed.
class UINotiButtonRookie : public UINoti
{
    void OnWake() override;
    bool HasNoti() override;
    void OnTracking();
};
