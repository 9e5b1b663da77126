#pragma once

#include "core/tutorial/Manager.h"

/// When each of the game's tutorials may start, and which step finishes it.
class TutorialManager : public Vorn::Tutorial::Manager
{
public:
    std::optional<bool> Handler(int tut, int step) override;

protected:
    bool iConditionInit(int tut) const override;
};
