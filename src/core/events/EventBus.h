#pragma once

#include "core/base/Payload.h"
#include "engine/base/Delegate.h"
#include "platform/Enum.h"

/// The game's global notifications, each with the type of its payload.
///
///     ChangeAds                                        bool
///     ChangeCurrency                                   CurrencyType
///     ChangeKey                                        KeyType
///     OnPress, OffPress                                PostPress*
///     EquipStat, UnEquipStat                           int, the equipment
///     AddStat, RemoveStat                              StatData
///     ChangeStat                                       Stat
///     PlaySkill, StopSkill, UpStarSpecial,
///     ReciveSpecial                                    int, the special character
///     TrackingRookie                                   RookieMissionType
///     TrackingAchievementLotto                         LottoMissionType
///     UnlockPositionCook                               PositionCook*
///     OpenGiftBox, Helper                              Worker*
///     StartTutorial, CompleteTutorial                  int, the tutorial
NAMED_ENUM(EventID, None, ChangeAds, RemoteConfigComplete, ChangeCurrency, StartGame, StartGameSuccess, OnPress,
           OffPress, EquipStat, UnEquipStat, AddStat, RemoveStat, ChangeStat, HideLeanUI, NextSeasonTime, PlaySkill,
           StopSkill, UpStarSpecial, TrackingRookie, UnlockPositionCook, ReciveSpecial, TrackingAchievementLotto,
           OpenGiftBox, Helper, ChangeKey, StartTutorial, CompleteTutorial);

/// Turns into whichever type the listener takes.
struct EventParam
{
    const Payload& payload;

    template <class T>
    operator T() const
    {
        return payload.Get<T>();
    }
};

/// `{this, &Foo::Bar}`, where `Bar` takes the event's payload or nothing.
using EventListener = Delegate<void(EventParam)>;

/// A listener stays until it is removed, its owner is destroyed or the scene is switched. Registered twice, it is
/// called twice.
void RegisterListener(EventID id, EventListener listener);
void RemoveListener(EventID id, const EventListener& listener);
/// Calls, in registration order, those who were listening when the post began.
void PostEvent(EventID id, const Payload& param = {});
