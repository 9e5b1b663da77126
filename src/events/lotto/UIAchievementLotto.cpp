/*
 * Shows the lotto's achievement ladders and pays their milestones in tickets. Standing turns the
 * saved milestone and progress of a kind into display values, and both the rows and the static
 * CanClaim used by the badge go through it, so they agree on what is claimable. A claim pays,
 * saves, redraws the row and then raises the event that refreshes the badge.
 */
#include "events/lotto/UIAchievementLotto.h"

#include "core/app/AppManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/lotto/UIEventLotto.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"

namespace
{
/// Where the player stands on a ladder: before its next milestone, or on its last.
struct Standing
{
    // The ladder must have at least one milestone, because the clamp below needs an upper bound
    // that is not under 0.
    explicit Standing(LottoMissionType kind) : entity(DataManager::Base->AchievementLotto.Dictionary.At(kind))
    {
        const AchievementLottoSave* save = DataManager::Save->AchievementLotto();
        const int count = static_cast<int>(entity.Milestone.size());
        // Once the ladder is finished the saved milestone is one past the end. With 5 milestones,
        // a saved 5 is clamped to 4, so the row goes on showing the last one while `over` is set.
        const int milestone = std::clamp(save->Milestone.Get(kind), 0, count - 1);
        over = save->Milestone.Get(kind) >= count;
        online = std::get_if<OnlineMisstionData>(&entity.Milestone[milestone]);
        // An online mission counts days towards its goal, and its minutes matter only to the text;
        // other kinds take their goal from the entity.
        max = online ? online->Day : entity.Target(milestone);
        // Capped at the goal, so 12 of 10 shows as 10 / 10 and the bar stays within its length. A
        // finished ladder reads as full whatever the mission counter holds.
        progress = over ? max : std::min<double>(save->Mission.Get(kind), max);
        tickets = entity.Ticket.at(milestone);
    }

    bool CanClaim() const { return !over && progress >= max; }

    const AchievementLottoEntity& entity;
    const OnlineMisstionData* online;
    bool over;
    int max;
    double progress;
    int tickets;
};
} // namespace

bool UIItemAchievementLotto::CanClaim(LottoMissionType kind)
{
    return Standing(kind).CanClaim();
}

void UIItemAchievementLotto::Set(LottoMissionType kind)
{
    type = kind;
    imgIcon->sprite = LoadSprite("MissionLotto", kind);
}

void UIItemAchievementLotto::UpdateUI()
{
    const Standing now(type);
    const std::string term = fmt::format("Mission/{}", type);
    txtMission->SetText(now.online ? Translate(term, now.max, now.online->Minute) : Translate(term, now.max));
    txtTicket->SetText(fmt::format("+{}", now.tickets));
    imgProgress->fillAmount = static_cast<float>(now.progress / now.max);
    txtProgress->SetText(fmt::format("{} / {}", now.progress, now.max));
    objClaim->SetActive(now.CanClaim());
    // Just one of the three nodes is on: a finished ladder has progress equal to max, which rules
    // this one out, and CanClaim is false for it.
    objInProcess->SetActive(now.progress < now.max);
    objOver->SetActive(now.over);
}

void UIItemAchievementLotto::OnEnable()
{
    // Heard only while the row is enabled; what changes in the meantime is picked up by the
    // UpdateUI that the tab's Show calls.
    RegisterListener(EventID::TrackingAchievementLotto, {this, &UIItemAchievementLotto::OnTracking});
}

void UIItemAchievementLotto::OnDisable()
{
    RemoveListener(EventID::TrackingAchievementLotto, {this, &UIItemAchievementLotto::OnTracking});
}

void UIItemAchievementLotto::OnTracking(LottoMissionType kind)
{
    // The restaurant goes on serving behind the screen.
    if (kind == type && type == LottoMissionType::Customer)
        UpdateUI();
}

void UIItemAchievementLotto::Claim()
{
    // Read before the save's Claim, so that the tickets paid are those of the milestone being
    // claimed. UpdateUI builds a new Standing afterwards.
    const Standing now(type);
    UIEventLotto::LootTickets(now.tickets, txtTicket->GetNode());
    DataManager::Save->AchievementLotto()->Claim(now.entity);
    DataManager::Save->AchievementLotto()->Save();
    UpdateUI();
    Channels::S()->evtReceivedAchievementLotto.Raise();
    AppManager::Analytics->OnClaimAchievementLotto(type);
}

void UIItemAchievementLotto::InProcess()
{
    UIToast::ShowTerm("In process");
}

void UIItemAchievementLotto::Over()
{
    UIToast::ShowTerm("You've done it all");
}

void UIItemAchievementLotto::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(txtMission);
    BIND(txtProgress);
    BIND(imgProgress);
    BIND(txtTicket);
    BIND(objClaim);
    BIND(objInProcess);
    BIND(objOver);
    BIND_ACTION(Claim);
    BIND_ACTION(InProcess);
    BIND_ACTION(Over);
}

void UIAchievementLotto::Init()
{
    UIView::Init();
    size_t row = 0;
    // Rows are matched to kinds by the dictionary's order, so the layout needs a row for each
    // kind: `at` throws when there are fewer.
    for (const auto& [kind, entity] : DataManager::Base->AchievementLotto.Dictionary)
        items.at(row++)->Set(kind);
}

void UIAchievementLotto::Show(const Payload& payload)
{
    UIView::Show(payload);
    for (UIItemAchievementLotto* item : items)
        item->UpdateUI();
}

void UIAchievementLotto::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
}

REGISTER_COMPONENT(UIItemAchievementLotto);
REGISTER_COMPONENT(UIAchievementLotto);
