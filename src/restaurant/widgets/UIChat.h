#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <string>

class Text;

/// A speech bubble that hides itself after a while, and then raises `evtHideChat`.
class UIChat : public Component
{
public:
    void Set(std::string text);
    /// Keeps the text readable in a mirrored bubble.
    void Flip(int sign);

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;

private:
    Routine Display();

    Ref<Text> txtChat;
    /// Longer lines are broken.
    float maxWidth = 0;
    RoutineHandle handle;
};
