#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A burst of small sprites that fly out, fall and fade; or, looping, a steady stream. Lengths are in art pixels.
class Particles : public Graphic
{
public:
    /// Each particle takes one of these. With no sprite it is a scrap of confetti.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int count = 12;
    float lifetime = 0.8f;
    /// The least and the greatest.
    Vec2 speed{150, 350};
    Vec2 particleSize{24, 40};
    /// Degrees: where they head, and the width of the fan round that.
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    /// The most degrees per second.
    float spin = 180;
    /// Its size at the end of its life, as a factor.
    float endScale = 0.4f;
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;

    /// Starts anew. Particles are born all over the node's rectangle.
    void Play();
    /// Removes every particle, also those of the systems under it.
    void Clear();
    bool IsPlaying() const { return playing; }

    Rect Bounds(float) const override { return {}; }
    void Draw(Painter& painter) override;
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    Phase UpdatePhase() const override { return Phase::Animate; }
    void OnUpdate() override;

private:
    bool playing = false;
    float age = 0;
    unsigned seed = 0;
};
