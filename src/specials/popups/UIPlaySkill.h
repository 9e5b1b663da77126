#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/time/Routine.h"

class Image;
class Text;

/// The banner that announces a skill, which then starts. Its payload is a `Request`.
class UIPlaySkill : public UIView
{
public:
    struct Request
    {
        int special = 0;
        Callback callback;
    };

    void Show(const Payload& payload) override;
    void Back() override {}

    void Bind(Binder& binder) override;

private:
    Routine Announce(Callback callback);

    Ref<Text> txtName;
    Ref<Image> imgSkill;
    Ref<Node> doMove;
    float time = 1;
    /// In pixels.
    float rise = 0;
    int announcing = 0;
};
