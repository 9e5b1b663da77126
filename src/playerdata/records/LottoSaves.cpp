/*
 * Measures lotto missions against the milestone that `Milestone` points at, and keeps the daily
 * check-in's position. Most missions add the reported value, while `Online` ignores it and turns
 * the time since `LastTimeOut` into minutes. A claim moves a mission on to its next target.
 */
#include "playerdata/records/LottoSaves.h"

#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

AchievementLottoSave::AchievementLottoSave(std::string key) : DataSave(std::move(key))
{
    ResetMissions();
}

void AchievementLottoSave::ResetMissions()
{
    for (const LottoMissionType type : EnumValues<LottoMissionType>())
    {
        Milestone[type] = 0;
        Mission[type] = 0;
    }
}

void AchievementLottoSave::Fix()
{
    for (const LottoMissionType type : EnumValues<LottoMissionType>())
    {
        Milestone.Add(type, 0);
        Mission.Add(type, 0);
    }
    // The check-in compares against the old stamp, so it has to run before the stamp is renewed.
    CheckIn();
    LastTimeOut = Clock::Trusted();
}

void AchievementLottoSave::CheckIn()
{
    // The span to a past stamp is negative, hence a test for nonzero and not for a positive count.
    if (Clock::Until(LastTimeOut).Days() != 0)
        IsCheckOnline = true;
    Tracking(LottoMissionType::Online, 1);
}

void AchievementLottoSave::Tracking(LottoMissionType type, double value)
{
    // With three milestones, a count of 3 means that all are claimed, and nothing is counted,
    // posted or written any more.
    if (!DataManager::Save->RemoteConfig()->IsRunning(Vorn::Remote::EventType::Lotto) ||
        Milestone[type] >= std::ssize(DataManager::Base->AchievementLotto.Dictionary.At(type).Milestone))
        return;

    if (type == LottoMissionType::Online)
        CheckOnline();
    else
    {
        Mission[type] += value;
        Save();
    }
    PostEvent(EventID::TrackingAchievementLotto, type);
}

void AchievementLottoSave::CheckOnline()
{
    if (!IsCheckOnline)
        return;
    Minute += Clock::Since(LastTimeOut).TotalMinutes();
    LastTimeOut = Clock::Trusted();
    if (Minute >= Target(*DataManager::Base->AchievementLotto.Online))
    {
        ++Mission[LottoMissionType::Online];
        Minute = 0;
        IsCheckOnline = false;
    }
    Save();
}

int AchievementLottoSave::Target(const AchievementLottoEntity& entity) const
{
    // After the last claim the count equals the list's size, so it is held to the last index: 3 of
    // 3 reads entry 2. The list needs at least one milestone.
    return entity.Target(std::clamp(Milestone.Get(entity.Type), 0, static_cast<int>(entity.Milestone.size()) - 1));
}

void AchievementLottoSave::Claim(const AchievementLottoEntity& entity)
{
    if (entity.Type == LottoMissionType::Online)
    {
        Mission[entity.Type] = 0;
        IsCheckOnline = true;
    }
    else
        Mission[entity.Type] -= Target(entity);
    // Raised last because `Target` above must still read the claimed milestone: progress 12
    // against a target of 10 leaves 2 for the next.
    ++Milestone[entity.Type];
}

void AchievementLottoSave::Clear()
{
    ResetMissions();
    LastTimeOut = Clock::Trusted();
    IsCheckOnline = true;
    Minute = 0;
}

void DailySave::Recive()
{
    Rewarded = true;
    ++Day;
    Save();
}

void DailySave::NextDay()
{
    // Once every reward is taken, `Rewarded` stays true and the check-in is finished.
    if (Day < DataManager::Base->DailyLotto.Dictionary.Count())
        Rewarded = false;
}

void DailySave::Clear()
{
    Day = 0;
    Rewarded = false;
}
