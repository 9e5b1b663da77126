/*
 * Keeps only a clock, a seed and a playing flag, and works out each particle's place, size and
 * tint afresh in every `Draw`. `Play` sets the seed, `OnUpdate` moves the clock on, and `Draw`
 * turns both into paths, so nothing is stored per particle.
 */
#include "engine/draw/Particles.h"

#include "engine/draw/Painter.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

namespace
{
/// A particle's draws follow from its number, so it needs no state and costs nothing until it is drawn.
class Dice
{
public:
    explicit Dice(unsigned seed) : state(seed) {}

    float Between(float low, float high)
    {
        // The state steps on with each call, so a particle's values hang on the order of the calls
        // in `Draw`: one put in between changes all that follow.
        unsigned bits = state += 0x9e3779b9;
        bits = (bits ^ bits >> 16) * 0x21f0aaad;
        bits = (bits ^ bits >> 15) * 0x735a2d97;
        // The top 24 bits fit a float exactly and give a fraction from 0 to below 1.
        return Lerp(low, high, static_cast<float>(bits >> 8) / (1 << 24));
    }

private:
    unsigned state;
};
} // namespace

void Particles::Play()
{
    playing = true;
    age = 0;
    seed = static_cast<unsigned>(GameTime::FrameCount()) * 7919;
}

void Particles::Clear()
{
    for (Particles* system : GetNode()->GetAllInChildren<Particles>(Search::IncludeInactive))
    {
        // A burst ends here, while a playing loop begins again from its first particle.
        system->playing &= system->loop;
        system->age = 0;
    }
}

void Particles::OnEnable()
{
    playing = false;
    if (playOnEnable)
        Play();
}

void Particles::OnUpdate()
{
    if (!playing)
        return;
    age += realTime ? GameTime::RealDelta() : GameTime::Delta();
    playing = loop || age < lifetime;
}

void Particles::Draw(Painter& painter)
{
    const Rect area = GetNode()->LocalRect();
    for (int i = 0; playing && i < count; ++i)
    {
        // A loop staggers the births over one lifetime: at age 0.1 of 0.8 with 12 particles,
        // number 1 is at 0.125 - 0.083 = 0.042, and number 2, below zero, is yet unborn.
        const float lives = age / lifetime - (loop ? static_cast<float>(i) / count : 0);
        if (lives < 0)
            continue;
        // Each further life in a loop takes new numbers: with 12 particles, number 0 goes from
        // `seed` to `seed + 12`.
        Dice dice(seed + i + static_cast<unsigned>(lives) * count);
        const float life = lives - std::floor(lives);
        const float time = life * lifetime;

        const float heading = (direction + dice.Between(-spread, spread) / 2) * radiansPerDegree;
        const float distance = dice.Between(speed.x, speed.y) * time * (1 - life * 0.35f);
        const Vec2 flight{std::cos(heading) * distance, std::sin(heading) * distance - gravity * time * time / 2};
        const Vec2 birth{dice.Between(area.min.x, area.max.x), dice.Between(area.min.y, area.max.y)};
        const float size =
            dice.Between(particleSize.x, particleSize.y) * Lerp(1.0f, endScale, life) * painter.PixelSize();
        const Transform place =
            Transform::From(birth + flight * painter.PixelSize(), dice.Between(-spin, spin) * time, {size, size});

        Color tint = colors.empty() ? Color{} : colors[i % colors.size()];
        // Opaque for two thirds of its life, then fading evenly to nothing.
        tint.a *= Clamp01((1 - life) * 3);
        if (sprites.empty())
        {
            const Mesh::Vertex scrap[] = {{place * Vec2{-0.5f, -0.3f}, {}},
                                          {place * Vec2{0.5f, -0.3f}, {}},
                                          {place * Vec2{0.5f, 0.3f}, {}},
                                          {place * Vec2{-0.5f, 0.3f}, {}}};
            painter.DrawPolygon(nullptr, 1, scrap, tint);
        }
        else if (const Sprite sprite = sprites[i % sprites.size()])
        {
            // Scales the sprite's longer side to `size`.
            const float unit = 1 / std::max(sprite.Size().x, sprite.Size().y);
            painter.DrawSprite(sprite, place * Transform::From({}, 0, {unit, unit}), tint);
        }
    }
}

void Particles::Bind(Binder& binder)
{
    Graphic::Bind(binder);
    BIND(sprites);
    BIND(colors);
    BIND(count);
    BIND(lifetime);
    BIND(speed);
    BIND(particleSize);
    BIND(direction);
    BIND(spread);
    BIND(gravity);
    BIND(spin);
    BIND(endScale);
    BIND(loop);
    BIND(playOnEnable);
    BIND(realTime);
    BIND_ACTION(Play);
    // `Draw` divides by it.
    if (lifetime <= 0)
        binder.Fail("particles need a lifetime");
}

REGISTER_COMPONENT(Particles);
