/*
 * Leads to the shop and to the season's special. The shop button works out three reasons for its
 * badge, free chest, season key and other keys, and keeps them so that a click opens the section
 * that the badge was about. The season button starts its countdown when it is revealed and rolls
 * over to the next season at zero, retiring only when there is none.
 */
#include "progression/hud/ShopButtons.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/store/UIShop.h"

namespace
{
/// Only the first few free chests are announced.
bool AnnouncesFreeChests()
{
    // The limit itself still counts: with a limit of 3, a count of 3 is announced and a count of 4
    // is not.
    return DataManager::Live->GameConfig.TimesOpenChest >= DataManager::Save->Chest()->NotiChest;
}

bool IsFreeChestDue()
{
    return !Clock::Until(DataManager::Save->Chest()->LastOpenTime).IsPositive();
}
} // namespace

void UIButtonShop::Listen()
{
    // Comes first, because `CheckNoti` below reads the time of the last opening.
    DataManager::Save->Chest()->InitOpenTime();
    SetActive(IsIntroduced());
    AwaitTutorial();
    CheckNoti();
    if (AnnouncesFreeChests())
        Channels::S()->evtOpenChestFree.AddListener({this, &UIButtonShop::OnOpenChestFree});
    RegisterListener(EventID::ChangeKey, {this, &UIButtonShop::CheckNoti});
}

void UIButtonShop::OnOpenChestFree()
{
    DataManager::Save->Chest()->TimesNotiChest();
    DataManager::Save->Chest()->Save();
    // Asked after the count is updated, so the last announced chest does not start another wait.
    // The tick then polls each second until the next chest is due, and removes itself.
    if (AnnouncesFreeChests())
        tick.RegisterTick({this, &UIButtonShop::AwaitFreeChest});
    CheckNoti();
}

void UIButtonShop::AwaitFreeChest()
{
    if (!IsFreeChestDue())
        return;
    tick.RemoveTick();
    CheckNoti();
}

void UIButtonShop::CheckNoti()
{
    const auto& keys = DataManager::Save->User()->Keys;
    isFree = IsFreeChestDue() && AnnouncesFreeChests();
    // A season key lights the badge only after the season's tutorial; until then it is left out of
    // the other keys as well.
    isSeason = keys.Get(KeyType::Season) > 0 && Tutorial::IsComplete(Tut::Season);
    isChest =
        std::ranges::any_of(keys.Keys(), [&](KeyType key) { return key != KeyType::Season && keys.Get(key) > 0; });
    objNoti->SetActive(isFree || isSeason || isChest);
}

void UIButtonShop::OnClick()
{
    AdvanceTutorial();
    ShopStatus section = ShopStatus::Package;
    // Read after `AdvanceTutorial`, which may have moved the tutorial on. The order below is the
    // priority: a tutorial at step 2 wins, and a season key together with a free chest opens the
    // season.
    if (Tutorial::Check(Tut::Shop, 2))
        section = ShopStatus::Boost;
    else if (isSeason)
        section = ShopStatus::RecruitmentSeason;
    else if (isFree || isChest)
        section = ShopStatus::Chest;
    MainGameScene::S()->Show<UIShop>()->SetStatus(section);
}

void UIButtonRecruitmentSeason::OnFirstFrame()
{
    if (IsIntroduced())
        Reveal();
    else
        AwaitTutorial();
}

// Does not call the base version, since `StartCountdown` already shows the button. Without a
// season it stays hidden, and the node is returned all the same.
Node* UIButtonRecruitmentSeason::Reveal()
{
    DataManager::Save->Chest()->InitSeasonTime();
    if (ShowSeason())
        StartCountdown({this, &UIButtonRecruitmentSeason::Tick});
    return GetNode();
}

bool UIButtonRecruitmentSeason::ShowSeason()
{
    const SeasonData season = DataManager::Save->Chest()->GetSeason();
    if (season.Exists())
        imgIcon->sprite = LoadSprite("IconSpecial", season.Id);
    else
        Retire();
    return season.Exists();
}

void UIButtonRecruitmentSeason::Tick()
{
    ChestsSave* save = DataManager::Save->Chest();
    const TimeSpan left = Clock::Until(save->LastSeasonTime);
    // `ShowTime` and not `CountDown`, which would retire the button at zero. Here zero moves the
    // save to the next season and changes the icon; the new time appears with the next tick.
    ShowTime(left);
    if (left.IsPositive())
        return;
    save->NextSeasonTime();
    ShowSeason();
}

void UIButtonRecruitmentSeason::OnClick()
{
    AdvanceTutorial();
    MainGameScene::S()->Show<UIShop>()->SetStatus(ShopStatus::RecruitmentSeason);
    AppManager::Analytics->OnClickButtonSeason();
}

void UIButtonRecruitmentSeason::Bind(Binder& binder)
{
    TutoredButton::Bind(binder);
    BIND(imgIcon);
}

REGISTER_COMPONENT(UIButtonShop);
REGISTER_COMPONENT(UIButtonRecruitmentSeason);
