#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;

/// One star of a station's milestones or of a character's card: "Prefabs/Station/Star".
class UIStar : public Component
{
public:
    /// Each further row of milestones shines in another colour.
    void Set(int group) { milestone = group; }
    void Set(bool active);
    void SetStarSpecial(bool active);
    void Bind(Binder& binder) override;

private:
    std::vector<Sprite> spActives;
    /// For a milestone, then for a card.
    std::vector<Sprite> spUnActive;
    Ref<Image> img;
    Sprite spSpecial;
    int milestone = 1;
};
