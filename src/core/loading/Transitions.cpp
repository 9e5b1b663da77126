/*
 * Covers scene switches with a skeleton animation. Each Show stores the trip's callback and
 * chooses the pictures or the clip; when the skeleton completes a clip that IsTrip accepts, the
 * base class runs the callback.
 */
#include "core/loading/Transitions.h"

#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"

namespace
{
constexpr std::string_view toFarm = "Normal_to_Farm";
constexpr std::string_view fromFarm = "Farm_to_Normal";
constexpr float farmEffectDelay = 0.2f;

Sprite ZonePicture(int zone)
{
    return LoadSprite("Nation", zone);
}
} // namespace

void UITransition::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(sg);
}

void UITransition::Init()
{
    UIView::Init();
    // Game time stands still until the callback, so a clip that counted it would never end.
    sg->realTime = true;
    sg->Completed.AddListener({this, &UITransition::Complete});
}

void UITransition::Complete(const std::string& clip)
{
    // Another clip on the same skeleton may complete without ending the trip.
    if (IsTrip(clip))
        callback();
}

void UILoadingMap::Bind(Binder& binder)
{
    UITransition::Bind(binder);
    BIND(imgStart);
    BIND(imgEnd);
}
REGISTER_COMPONENT(UILoadingMap);

void UILoadingMap::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto trip = payload.Get<ZoneTrip>();
    callback = trip.callback;
    // The payload carries the destination: for zone 3, imgStart gets picture 3 and imgEnd picture
    // 2.
    imgStart->sprite = ZonePicture(trip.zone);
    imgEnd->sprite = ZonePicture(trip.zone - 1);
}

void UILoadingMoon::Bind(Binder& binder)
{
    UITransition::Bind(binder);
    BIND(imgStart);
    BIND(imgEnd);
    BIND(imgName);
    BIND_REQUIRED(spMoon);
    BIND_REQUIRED(spNameMoon);
    BIND_REQUIRED(spEath);
    BIND_REQUIRED(spNameEath);
}
REGISTER_COMPONENT(UILoadingMoon);

void UILoadingMoon::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto trip = payload.Get<SideMapTrip>();
    callback = trip.callback;
    // Unlike on the map screen, imgStart is the place being left here, and imgName names the
    // destination.
    imgStart->sprite = trip.outward ? spEath : spMoon;
    imgEnd->sprite = trip.outward ? spMoon : spEath;
    imgName->sprite = trip.outward ? spNameMoon : spNameEath;
}

void UILoadingFarm::Bind(Binder& binder)
{
    UITransition::Bind(binder);
    BIND(objEff);
}
REGISTER_COMPONENT(UILoadingFarm);

void UILoadingFarm::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto trip = payload.Get<SideMapTrip>();
    callback = trip.callback;
    sg->Play(trip.outward ? toFarm : fromFarm);
    // The delay runs in real time for the same reason as the skeleton: with game time standing
    // still it would not pass.
    StartRoutine(this, StartEffect(), Segment::RealtimeUpdate);
}

bool UILoadingFarm::IsTrip(const std::string& clip) const
{
    // The farm plays a different clip each way and neither is called Move, so with the base test
    // the callback would never run.
    return clip == toFarm || clip == fromFarm;
}

Routine UILoadingFarm::StartEffect()
{
    co_await Seconds(farmEffectDelay);
    objEff->SetActive(true);
}
