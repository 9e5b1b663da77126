/*
 * Groups ticks by type and delay and drives each group with one routine, which waits, copies the
 * group's list and calls the actions. Registering creates a group on demand; removing its last
 * tick stops the routine and drops the group. The list of groups and the running routine share
 * ownership of each group.
 */
#include "core/base/TimerManager.h"

namespace
{
// Indexed by the number of a TimerType, so the order must follow that enum: LateUpdate, third
// there, picks the third entry.
constexpr Segment type2Segment[] = {Segment::Update, Segment::FixedUpdate, Segment::LateUpdate, Segment::RealtimeUpdate,
                                    Segment::SlowUpdate};
}

void TimerManager::RegisterTick(TickData& data)
{
    // Leaving first keeps a tick from being listed twice. If it was alone in its group, the group
    // is rebuilt and its wait starts anew.
    RemoveTick(data);
    TimerHandle* key = FindKey(data);
    (key ? key : RunTick(data))->Data.emplace_back(&data);
    // Set before the call, because an action that removes its own tick gets past the test in
    // TickData::RemoveTick only when the flag is up.
    data.IsRuning = true;
    // A tick that joins a running group shares its rhythm: joining a 1 second group 0.3 seconds
    // after a run, it is called now and again 0.7 seconds later.
    data.Action();
}

void TimerManager::RemoveTick(TickData& data)
{
    TimerHandle* key = FindKey(data);
    if (!key || std::erase(key->Data, &data) == 0)
        return;
    if (key->Data.empty())
        StopTick(key);
    data.IsRuning = false;
}

bool TimerManager::IsValid(const TickData& data) const
{
    const TimerHandle* key = FindKey(data);
    return key && data.Action && std::find(key->Data.begin(), key->Data.end(), &data) != key->Data.end();
}

int TimerManager::Count() const
{
    int count = 0;
    for (const auto& key : handle)
        count += static_cast<int>(key->Data.size());
    return count;
}

void TimerManager::Clear()
{
    while (!handle.empty())
        StopTick(handle.back().get());
}

TimerManager::TimerHandle* TimerManager::FindKey(const TickData& data) const
{
    // Delays are compared exactly, so two Update ticks of 1 second share a group and one of 2
    // seconds gets its own.
    for (const auto& key : handle)
        if (key->Type == data.Type && key->Delay == data.Delay)
            return key.get();
    return nullptr;
}

TimerManager::TimerHandle* TimerManager::RunTick(const TickData& data)
{
    const auto key = std::make_shared<TimerHandle>(TimerHandle{data.Type, data.Delay, {}, {}});
    handle.push_back(key);
    key->Handle = StartRoutine(this, Tick(key), type2Segment[static_cast<int>(data.Type)]);
    return key.get();
}

void TimerManager::StopTick(TimerHandle* key)
{
    std::exchange(key->Handle, {}).Stop();
    std::erase_if(handle, [key](const auto& listed) { return listed.get() == key; });
}

Routine TimerManager::Tick(std::shared_ptr<TimerHandle> key)
{
    // Actions register and remove ticks, so a run walks a copy. Its storage is reused from run to run.
    std::vector<Ref<TickData>> due;
    while (true)
    {
        if (key->Delay == 0)
            co_await Frames(1);
        else
            co_await Seconds(key->Delay);
        due = key->Data;
        // An earlier action of this run may have destroyed or removed a later tick, so both are
        // checked just before the call. Ticks added meanwhile wait for the next run.
        for (TickData* data : due)
            if (data && data->IsRuning)
                data->Action();
    }
}
