#include "restaurant/staff/HumanManager.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/UITutorial.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryWorker.h"

namespace
{
constexpr float dragTimeScale = 0.2f;

const LevelEntity& CurrentLevel()
{
    return *DataManager::Base->Zone.Level();
}

/// By the level's weights, among the kinds that have a free slot.
std::optional<HumanType> DrawKindToHire()
{
    const std::vector<HumanType> kinds = DataManager::Save->Human()->KindsToHire();
    if (kinds.empty())
        return {};
    std::vector<float> weights;
    float total = 0;
    for (HumanType kind : kinds)
        total += weights.emplace_back(CurrentLevel().Buy.at(static_cast<size_t>(kind)));
    for (float& weight : weights)
        weight /= total;
    return kinds[Helper::RandomIndexRate(Helper::RateNormalized(weights))];
}

/// The level of a pair that could be merged: the lowest among the kinds, or none.
std::optional<int> LowestPairLevel()
{
    std::optional<int> lowest;
    const auto note = [&](const auto& pair) {
        if (pair && (!lowest || pair->first->Save()->Level < *lowest))
            lowest = pair->first->Save()->Level;
    };
    note(DictionaryStaff::S()->FindSameLevel());
    note(DictionaryChef::S()->FindSameLevel());
    note(DictionaryWaiter::S()->FindSameLevel());
    return lowest;
}

bool IsHiringUpgradeLeft()
{
    const std::vector<UpgradeEntity>& upgrades = CurrentLevel().Upgrade;
    const std::vector<bool>& bought = DataManager::Save->Upgrade()->Bought;
    for (size_t index = 0; index < upgrades.size(); ++index)
    {
        const auto* kind = std::get_if<HumanType>(&upgrades[index].Desc);
        const bool hires = kind && *kind != HumanType::Customer && *kind != HumanType::Car;
        if (upgrades[index].Type == UpgradeType::Human && hires && !(index < bought.size() && bought[index]))
            return true;
    }
    return false;
}

Worker* PickPlainWorker()
{
    if (DictionaryStaff::S()->Count() > 0)
        return DictionaryStaff::S()->GetRandomNormal();
    Worker* first = DictionaryWaiter::S()->GetRandomNormal();
    Worker* second = DictionaryChef::S()->GetRandomNormal();
    if (Random::Range(0.0f, 1.0f) > CurrentLevel().Special)
        std::swap(first, second);
    return first ? first : second;
}
} // namespace

void HumanManager::OnWake()
{
    for (SpawnHumanData* spawn : GetNode()->GetAllInChildren<SpawnHumanData>())
        dicSpawn.Add(spawn->Type, spawn);
    DictionaryHuman::S()->Clear();
    DictionaryWorker::S()->Clear();
    DictionaryStaff::S()->Clear();
    DictionaryChef::S()->Clear();
    DictionaryWaiter::S()->Clear();
    DictionaryCustomer::S()->Clear();

    // Stations that were opened on an earlier visit come back without a word.
    cap = MergeCap(CurrentLevel());
    for (const auto& [dish, station] : DataManager::Save->Machine()->Dictionary)
        if (station->IsOpen)
            cap.Open(dish);

    RegisterListener(EventID::StartGame, {this, &HumanManager::OnStartGame});
    Channels* channels = Channels::S();
    channels->evtOpenDish.AddListener({this, [this](int dish) { cap.Open(dish); }});
    channels->evtHideChat.AddListener({this, [this] { countChat = std::max(0, countChat - 1); }});
    channels->evtDragHuman.AddListener({this, [this] { SetDragging(true); }});
    channels->evtDeselectHuman.AddListener({this, &HumanManager::OnDeselectHuman});
    channels->evtMergeHumanSuccess.AddListener({this, &HumanManager::OnMergeHumanSuccess});
    RegisterTutorials();
}

void HumanManager::OnStartGame()
{
    // A floor with nobody on it that it can place, no box to open and no slot for the staff button to fill could never
    // serve again, so it starts over as on a first visit. Slots that were bought keep the floor able to hire, even when
    // it is empty.
    UserSave* user = DataManager::Save->User();
    HumansSave* roster = DataManager::Save->Human();
    // Cars come to the drive-through on their own, and are nobody's staff.
    const auto places = [this](HumanType type) { return type != HumanType::Car && dicSpawn.Contains(type); };
    if (roster->KeepToFloor(places))
        roster->Save();
    if (user->IsFirstVisit() || !roster->CanServe())
        HirePlacedStaff();
    else
        RestoreStaff();
    user->InitLevel();
    Tutorial::RegisterInit(Tut::StaffReset, {this, &HumanManager::ResetStaff});
    Tutorial::Init(Tut::StaffReset);
    CheckTutorial7();
}

std::vector<Ref<Human>> HumanManager::PlacedStaff() const
{
    std::vector<Ref<Human>> placed;
    for (Node* child : GetNode()->Children())
        if (Human* human = child->Get<Human>())
            placed.emplace_back(human);
    return placed;
}

void HumanManager::HirePlacedStaff()
{
    // A first start that was cut short may have written them down already.
    HumansSave* roster = DataManager::Save->Human();
    roster->DropWorkers();
    for (Human* human : PlacedStaff())
        human->Set();
    for (const auto& [slot, special] : DataManager::Save->Special()->Rend)
        if (special != HumanSave::NoSpecial)
            UseSpecial(special);

    // Never fewer slots than were bought: replaying the upgrades adds none back.
    const auto keep = [roster](HumanType type, int hired) {
        roster->SetSlot(type, std::max(roster->Slot.Get(type), hired));
    };
    keep(HumanType::Staff, DictionaryStaff::S()->Count());
    keep(HumanType::Chef, DictionaryChef::S()->Count());
    keep(HumanType::Waiter, DictionaryWaiter::S()->Count());
    roster->Save();
}

void HumanManager::RestoreStaff()
{
    for (Human* human : PlacedStaff())
        PoolManager::Despawn(human);

    // What has no place here is off the roster already.
    const HumansSave* roster = DataManager::Save->Human();
    for (const auto& [type, workers] : roster->Dictionary)
        for (const std::string& identity : workers.Keys())
            SpawnWorker(type, {.Identity = identity});
    for (const auto& [type, count] : roster->GiftBox)
        for (int i = 0; i < count; ++i)
            SpawBox(type);
}

void HumanManager::BuyHuman()
{
    const std::optional<HumanType> kind = DrawKindToHire();
    if (!kind)
        return UIToast::ShowTerm(FullTeamAdvice());
    SpawBox(*kind);
    DataManager::Save->Human()->IncreaGiftBox(*kind);
    Channels::S()->evtBuyHumanSuccess.Raise(*kind);
    DataManager::Save->Human()->Save();
}

// Only a move that the player can make now: a merge that the stations allow, else what opens it, else the upgrade
// that hires, else a bigger restaurant.
std::string_view HumanManager::FullTeamAdvice() const
{
    if (const std::optional<int> pair = LowestPairLevel())
    {
        if (cap.Allows(*pair))
            return "Staff was full of areas";
        if (cap.NextToOpen() != ConditionMergeHumanData::AllOpen)
            return "Staff/Full open";
    }
    return IsHiringUpgradeLeft() ? "Staff/Full upgrade" : "Staff/Full renovate";
}

MergeType HumanManager::CheckMaxLevel(int level)
{
    if (cap.Allows(level))
        return MergeType::Normal;
    Channels::S()->evtMergeHumanSuccessMax.Raise({cap.NextToOpen(), level});
    return MergeType::None;
}

void HumanManager::UseSpecial(int id)
{
    if (Worker* worker = PickPlainWorker())
        worker->Evolution(id);
}

void HumanManager::RemoveSpecial(int id)
{
    if (Worker* worker = DictionaryWorker::S()->GetEvolution(id))
        worker->UnEvolution();
}

bool HumanManager::CheckCountChat()
{
    if (countChat >= CurrentLevel().CountChat)
        return false;
    ++countChat;
    return true;
}

// A tutorial may pause the game or lock it in the middle of a drag, and neither is the drag's to undo.
void HumanManager::SetDragging(bool value)
{
    dragging = value;
    if (GameTime::Scale() > 0)
        GameTime::SetScale(dragging ? dragTimeScale : 1);
    if (auto* overlay = dragging ? Tutorial::UI() : Tutorial::MadeUI())
        overlay->ShowShade(dragging);
}

void HumanManager::OnDeselectHuman()
{
    SetDragging(false);
    if (!Tutorial::IsComplete(Tut::Merge))
        Tutorial::ShowLock(LockType::Black);
}

void HumanManager::OnMergeHumanSuccess()
{
    Tutorial::Next(Tut::Merge, 1);
    countChat = 0;
}

void HumanManager::Bind(Binder& binder)
{
    BIND(giftBoxFr);
}

REGISTER_COMPONENT(HumanManager);
