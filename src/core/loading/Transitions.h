#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/draw/Sprite.h"
#include "engine/time/Routine.h"

class Image;
class Skeleton;

/// What `UILoadingMap` is shown with.
struct ZoneTrip
{
    /// The new zone.
    int zone = 0;
    Callback callback;
};

/// What `UILoadingMoon` and `UILoadingFarm` are shown with.
struct SideMapTrip
{
    /// Towards the side map, or back to the restaurant.
    bool outward = true;
    Callback callback;
};

/// A screen that covers a scene switch with an animation, and calls back when that has played.
class UITransition : public UIView
{
public:
    void Bind(Binder& binder) override;

protected:
    void Init() override;
    virtual bool IsTrip(const std::string& clip) const { return clip == "Move"; }

    Ref<Skeleton> sg;
    Callback callback;

private:
    void Complete(const std::string& clip);
};

/// The move to the next zone: from the picture in `imgEnd` to the one in `imgStart`.
class UILoadingMap : public UITransition
{
public:
    void Show(const Payload& payload) override;
    void Bind(Binder& binder) override;

private:
    Ref<Image> imgStart;
    Ref<Image> imgEnd;
};

/// The flight to the Moon and back.
class UILoadingMoon : public UITransition
{
public:
    void Show(const Payload& payload) override;
    void Bind(Binder& binder) override;

private:
    Ref<Image> imgStart;
    Ref<Image> imgEnd;
    Ref<Image> imgName;
    Sprite spMoon;
    Sprite spNameMoon;
    Sprite spEath;
    Sprite spNameEath;
};

/// The ride to the farm and back.
class UILoadingFarm : public UITransition
{
public:
    void Show(const Payload& payload) override;
    void Bind(Binder& binder) override;

private:
    bool IsTrip(const std::string& clip) const override;
    Routine StartEffect();

    Ref<Node> objEff;
};
