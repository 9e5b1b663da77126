#pragma once

#include "core/types/FloorTypes.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

class Canvas;
class Human;
class Image;
class Text;

/// Shows how many slots of a kind are taken: while such a worker is dragged, and for a moment after a purchase.
class UIConfig : public Component
{
public:
    void Show();
    void Hide() { content->SetActive(false); }

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnDragHuman(Human* dragged);
    void OnDeselectHuman();
    void OnBought(HumanType bought);
    Routine ShowBriefly();

    Ref<Node> content;
    Ref<Canvas> canvas;
    /// Its draw order during a drag.
    int dragOrder = 106;
    Ref<Image> imgIcon;
    Ref<Text> txtCount;
    Sprite spNormal;
    Sprite spFull;
    Color clNormal;
    Color clFull;
    HumanType type{};
    RoutineHandle handle;
};
