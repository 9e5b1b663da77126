#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

class Image;

/// A pooled token that bursts out of one place and jumps into another.
class Dummy : public Component
{
public:
    /// Pictures the currency with that key.
    virtual void Set(std::string_view content);
    /// It hangs in the air for `delay` seconds, and is back in the pool by the time that `arrival` runs.
    void Loot(Node* start, Node* end, Callback arrival, float delay);

    void Bind(Binder& binder) override;

private:
    void Land(Node* end, const Callback& arrival, float delay);

    Ref<Image> visual;
};

/// The token on the floor.
class ObjDummy : public Dummy
{
};

/// The token on screens, where the level's money also carries its small icon.
class UIDummy : public Dummy
{
public:
    void Set(std::string_view content) override;
    void Bind(Binder& binder) override;

private:
    Ref<Image> icon;
};
