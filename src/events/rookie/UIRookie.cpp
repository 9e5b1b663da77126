/*
 * Runs the rookie event's screen: day tabs, a sorted list of the shown day's missions, and a bar
 * of points with gifts along it. Show brings the saved day up to date, sets the tabs and gifts,
 * and opens the current day. Active collects that day's missions and Sorting orders them, while
 * the rows read Day and Data back from here. A mission claim refreshes the bar and the order, and
 * the tick closes the screen when the time is up.
 */
#include "events/rookie/UIRookie.h"

#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RecyclingList.h"
#include "events/rookie/RookieProgress.h"
#include "events/rookie/UIRewardRookie.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"

namespace
{
/// The gifts are evenly spaced along the bar, however many points lie between them.
float BarValue(int points)
{
    constexpr float segment = 0.125f;
    float filled = 0;
    int from = 0;
    for (const RookieRewardEntity& milestone : DataManager::Base->RookieReward.List)
    {
        // With milestones at 10 and 30, 20 points fill 0.125 + 0.125 * 10 / 20 = 0.1875. The
        // divisor can't be zero here, as points are at least from and below the milestone.
        if (points < milestone.Point)
            return filled + segment * static_cast<float>(points - from) / static_cast<float>(milestone.Point - from);
        filled += segment;
        from = milestone.Point;
    }
    // Past the last milestone the bar is full, whatever the segments add up to.
    return 1;
}
} // namespace

void UITabRookie::Set(int day)
{
    index = day;
    for (Text* number : txtNumber)
        number->SetText(Translate("Rookie/Day", day + 1));
    objLock->SetActive(IsLocked());
}

void UITabRookie::Active(int shownDay)
{
    objActive->SetActive(shownDay == index);
    objNormal->SetActive(shownDay != index);
}

bool UITabRookie::IsLocked() const
{
    // Days count from zero, and the saved day itself is already open.
    return DataManager::Save->Rookie()->Day < index;
}

void UITabRookie::OnClick()
{
    if (IsLocked())
        MainGameScene::S()->Toast->Show(Translate("Come back on monday", index + 1));
    else
        MainGameScene::S()->View<UIRookie>()->Active(index, true);
}

void UITabRookie::Bind(Binder& binder)
{
    BIND(txtNumber);
    BIND(objActive);
    BIND(objNormal);
    BIND(objLock);
    BIND_ACTION(OnClick);
}

void UIRookie::Show(const Payload& payload)
{
    UIView::Show(payload);
    RookieSave* save = DataManager::Save->Rookie();
    // Must come first: the tabs' locks and the day opened below both read the saved day.
    save->CheckDay();
    for (int day = 0; UITabRookie * tab : tabs)
        tab->Set(day++);
    for (int milestone = 0; UIRewardRookie * cell : rewards)
        cell->Set(milestone++);
    // A saved day beyond the event, such as 9, opens day 6. Passing false rebuilds the list even
    // if that day was shown last time, since progress may have changed meanwhile.
    Active(std::clamp(save->Day, 0, RookieProgress::LastDay), false);
    SetReward();
    Channels::S()->evtReceivedMissionRookie.AddListener({this, &UIRookie::OnReceived});
    tick.RegisterTick({this, &UIRookie::Tick});
}

void UIRookie::Hide()
{
    UIView::Hide();
    tick.RemoveTick();
    // Undoes the listener and the tick that Show set up, so opening the screen again doesn't
    // double them.
    Channels::S()->evtReceivedMissionRookie.RemoveListener({this, &UIRookie::OnReceived});
}

void UIRookie::Tick()
{
    const TimeSpan left = Clock::Until(DataManager::Save->Rookie()->LastTime);
    if (left.TotalSeconds() < 0)
        Hide();
    else
        txtTime->SetText(Translate("Time end:", Helper::Show(left)));
}

void UIRookie::Active(int day, bool onlyIfChanged)
{
    // A click on the tab already shown keeps the list and its scroll position.
    if (onlyIfChanged && day == active)
        return;
    // Set before the sort, which measures progress for this day, as do the rows through Day.
    active = day;
    for (UITabRookie* tab : tabs)
        tab->Active(day);
    data.clear();
    for (const auto& [type, mission] : DataManager::Base->RookieMission.Dictionary)
        if (RookieProgress::IsSetOn(mission, day))
            data.push_back(&mission);
    Sorting();
    dsv->ScrollToIndex(0);
}

void UIRookie::Sorting()
{
    std::ranges::stable_sort(data, {}, [this](const RookieMissionEntity* mission) {
        // False sorts before true. A finished, unclaimed mission gives (false, false), an
        // unfinished one (false, true), and a claimed one starts with true and goes last. Equal
        // missions keep their order.
        return std::pair(DataManager::Save->Rookie()->IsReceived(mission->Type, active),
                         !RookieProgress(*mission, active).IsComplete());
    });
    // The list is told even when the count is the same, because the order behind the rows may have
    // changed.
    dsv->SetCount(static_cast<int>(data.size()));
}

void UIRookie::OnReceived()
{
    SetReward();
    Sorting();
}

void UIRookie::SetReward()
{
    const int points = DataManager::Save->Rookie()->Point;
    txtPoint->SetText(std::to_string(points));
    progress->SetValue(BarValue(points));
}

void UIRookie::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(posPoint);
    BIND(txtPoint);
    BIND(progress);
    BIND(dsv);
    BIND(tabs);
    BIND(rewards);
    BIND(txtTime);
}

REGISTER_COMPONENT(UITabRookie);
REGISTER_COMPONENT(UIRookie);
