// The names below are what the reports are filed under: their spelling and case must not change.
#include "core/app/DataliveManager.h"
#include "core/app/GameManager.h"
#include "platform/Strings.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"

namespace
{
GeneralSave* Counters()
{
    return DataManager::Save->General();
}

// Taken from the remote configuration at the moment of sending, not from the level being played.
Universe SideMap()
{
    return DataManager::Save->RemoteConfig()->Universe;
}

// Sends any value as text, so the number 7 goes out as "7". Amounts that must stay numbers, such
// as the ad revenue, are put into the parameter list directly.
AnalyticsParameter Named(const char* name, const auto& value)
{
    return {name, fmt::format("{}", value)};
}

// Puts a running count from the general record under the one name that these events share for it.
AnalyticsParameter Cache(std::uint64_t count)
{
    return Named("cache", count);
}

// Packs zone and level into one number: zone 2, level 3 gives 203. Codes stay distinct only while
// a zone has fewer than 100 levels. The position is read when the event is built, so a call after
// `UserSave::NextLevel` reports the new level.
AnalyticsParameter LevelCode(const char* name = "level")
{
    const UserSave* user = DataManager::Save->User();
    return Named(name, user->Level + 100 * user->Zone);
}
} // namespace

void AnalyticsManager::AdImpression(const std::string& adPlatform, const std::string& adSource,
                                    const std::string& adUnitName, const std::string& adFormat, double revenue)
{
    // The revenue is sent as a number and labelled as dollars; nothing is converted here.
    Send("ad_impression", {{"ad_platform", adPlatform},
                           {"ad_source", adSource},
                           {"ad_unit_name", adUnitName},
                           {"ad_format", adFormat},
                           {"currency", "USD"},
                           {"value", revenue}});
}

void AnalyticsManager::AdImpression(const std::string& adPlatform, const std::string& adUnitName)
{
    // Only this unit is renamed, to give "ad_impression_rewarded"; the interstitial and the banner
    // are appended as they are. Any other unit sends nothing. No revenue goes with this event,
    // unlike the overload above.
    const bool rewarded = adUnitName == "rewarded_video";
    if (rewarded || adUnitName == "interstitial" || adUnitName == "banner")
        Send("ad_impression_" + (rewarded ? "rewarded" : adUnitName),
             {{"ad_platform", adPlatform}, {"currency", "USD"}});
}

void AnalyticsManager::SpendGem(const std::string& position)
{
    Send("Spend_gems", {Named("position", position)});
}

void AnalyticsManager::OnUnlockMachine(int dishId)
{
    Send("unlock_machine", {Named("type", dishId), LevelCode()});
}

void AnalyticsManager::OnUpgradeMachine(int dishId, int level)
{
    // The machine's own level takes the name "level" here, so the place in the game goes out as
    // "map".
    Send("upgrade_machine", {LevelCode("map"), Named("id", dishId), Named("level", level)});
}

void AnalyticsManager::OnUpgradesTask(int index)
{
    Send("upgrade_task", {Named("index", index), LevelCode()});
}

void AnalyticsManager::OnLevelUp()
{
    Send("level_up", {LevelCode()});
}

void AnalyticsManager::OnBetween()
{
    // Names the span that has just been completed: with a step of 5 and a count of 3, the event is
    // "between10_15". The span is in the name itself, so it has no parameters, and a changed step
    // in the live configuration yields other names.
    const auto step = DataManager::Live->GameConfig.Between;
    const auto count = static_cast<std::int64_t>(Counters()->CountBetween());
    Send(fmt::format("between{}_{}", step * (count - 1), step * count));
}

void AnalyticsManager::OnAppearVip(TypeVip type)
{
    // The text that EnumName gives is part of the event's name, here and in the two methods below.
    // A change to it would file the event under a new name.
    Send("appear_" + EnumName(type), {Named("type", type), Cache(Counters()->AppearVip(type))});
}

void AnalyticsManager::OnPopupVip(TypeVip type)
{
    // Counted apart from the appearances, so the two events of one type carry independent counts.
    Send("popup_" + EnumName(type), {Named("type", type), Cache(Counters()->PopupVip(type))});
}

void AnalyticsManager::OnRewardVip(TypeVip type)
{
    const std::string name = "reward_" + EnumName(type);
    // A reward on the side map has its own counter and its own name, ending for example in
    // "_event_moon". Only the map's name is put in lower case; the type keeps its spelling. Each
    // reward goes to one of the two counters, not to both.
    if (GameManager::S()->Mode == GameMode::Universe)
        Send(name + "_event_" + ToLower(EnumName(SideMap())),
             {Named("type", type), Cache(Counters()->RewardVipUniverse(type))});
    else
        Send(name, {Named("type", type), Cache(Counters()->RewardVip(type))});
}

void AnalyticsManager::OnCollectionSpecial()
{
    Send("click_button_specialstaff", {LevelCode()});
}

void AnalyticsManager::OnMergeSpecial()
{
    Send("merge_special_staff", {LevelCode(), Cache(Counters()->CountMergeSpecial())});
}

void AnalyticsManager::OnRendSpecial(int specialId)
{
    Send("merge_special_staff", {Named("id", specialId), LevelCode(), Cache(Counters()->RendSpecial(specialId))});
}

void AnalyticsManager::OnClickSkillSpecial(int specialId)
{
    // The counter is asked by id, so the count belongs to this special and not to all of them
    // together.
    Send("click_skill_nvdb", {Named("id", specialId), Cache(Counters()->ClickSkillSpecial(specialId))});
}

void AnalyticsManager::OnCompleteWonderLady()
{
    // The counter is called while the parameters are put together, and so before Send runs. The
    // events below that carry a count work the same way.
    Send("complete_Wonder_lady", {Cache(Counters()->CompleteWonderLady())});
}

void AnalyticsManager::OnCompleteToby()
{
    Send("complete_Toby", {Cache(Counters()->CompleteToby())});
}

void AnalyticsManager::OnClickChestLuffy()
{
    Send("click_chest_lufy", {Cache(Counters()->ClickChestLuffy())});
}

void AnalyticsManager::OnClickGiftSanta()
{
    Send("click_gift_santa", {Cache(Counters()->ClickGiftSanta())});
}

void AnalyticsManager::OnClickRickKid(int taps)
{
    // The number of taps goes out under "id", and no counter is involved.
    Send("click_rick_kid", {Named("id", taps)});
}

void AnalyticsManager::OnShowButtonHelper()
{
    Send("appear_Invite_helper", {Cache(Counters()->ShowButtonHelper())});
}

void AnalyticsManager::OnShowPopupHelper()
{
    Send("popup_Invite_helper", {Cache(Counters()->ShowPopUpHelper())});
}

void AnalyticsManager::OnInviteHelper()
{
    Send("reward_Invite_helper", {Cache(Counters()->InviteHelper())});
}

void AnalyticsManager::OnUpgradeCollection(int equipmentId)
{
    Send("collection_upgrade", {Named("type", equipmentId)});
}

void AnalyticsManager::OnClickButtonSeason()
{
    Send("click_banner_play", {Cache(Counters()->ClickButtonSeason())});
}

void AnalyticsManager::OnClickBannerSeason()
{
    Send("click_banner_shop", {Cache(Counters()->ClickBannerSeason())});
}

void AnalyticsManager::OnOpenBannerSeason()
{
    Send("open_banner", {Cache(Counters()->OpenBannerSeason())});
}

void AnalyticsManager::OnOpenFreeChest()
{
    // The free opening and the one for an ad below differ in both name and counter, so their
    // counts have to be added up to get all openings.
    Send("Open_wooden_free", {Cache(Counters()->OpenFreeChest())});
}

void AnalyticsManager::OnOpenAdsChest()
{
    Send("Open_wooden_ads", {Cache(Counters()->OpenAdsChest())});
}

void AnalyticsManager::OnOpenSilverChest()
{
    Send("Open_silver", {Cache(Counters()->OpenSilverChest())});
}

void AnalyticsManager::OnOpenGoldenChest()
{
    Send("Open_golden", {Cache(Counters()->OpenGoldenChest())});
}

void AnalyticsManager::OnClickPiggyBank()
{
    // Only the counter is called and no event goes out; the full piggy bank below does both.
    Counters()->ClickPiggyBank();
}

void AnalyticsManager::OnClickPiggyBankFull()
{
    Send("Click_piggy_full", {Cache(Counters()->ClickPiggyBankFull())});
}

void AnalyticsManager::OnClickIconRookie()
{
    Send("click_7days_event", {Cache(Counters()->ClickIconRookie())});
}

void AnalyticsManager::OnRewardRookie(int milestone)
{
    Send("claim_7days_gift", {Named("index", milestone)});
}

void AnalyticsManager::OnRewardMission(int row, int day)
{
    Send("Claim_7days_mission", {Named("idx", row), Named("day", day)});
}

void AnalyticsManager::OnClaimAchievementLotto(LottoMissionType type)
{
    // Sent as the number behind the enumerator, not as its name. Inserting or reordering
    // enumerators would shift the ids under which earlier claims are filed.
    Send("claim_Loto_gift", {Named("id", static_cast<int>(type))});
}

void AnalyticsManager::OnPlaySpinLotto()
{
    Send("Play_Loto_game", {Cache(Counters()->PlaySpinLotto())});
}

void AnalyticsManager::OnClickIconPoint()
{
    // Like the click on the piggy bank, this goes to the counter without sending an event.
    Counters()->ClickIconPoint();
}

void AnalyticsManager::OnCollectJewelry(int index)
{
    Send("collect_gift_jewelry", {Named("idx", index)});
}

void AnalyticsManager::OnClickIconUniverse()
{
    Send("click_moon_event", {Cache(Counters()->ClickIconUniverse())});
}

void AnalyticsManager::OnPlayUniverse()
{
    Send("play_moon_event", {Cache(Counters()->PlayUniverse())});
}

void AnalyticsManager::OnClickSpeedUpUniverse()
{
    // Only the moon has its own name here; any other side map, including one added later, is filed
    // under the second. Both names draw on the same counter, so the count runs on when the side
    // map changes.
    Send(SideMap() == Universe::Moon ? "Click_speedup_event_moon" : "Click_boost_homefarm",
         {Cache(Counters()->ClickSpeedUpUniverse())});
}

void AnalyticsManager::OnCollectRewardUniverse(int index)
{
    Send("collect_gift_moon_event", {Named("index", index)});
}

void AnalyticsManager::OnCollectRewardFarm(int rowId, const std::string& track)
{
    // The row alone does not identify the gift, so the track is sent along with it.
    Send("collect_gift_homefarm", {Named("idx", rowId), Named("type", track)});
}

void AnalyticsManager::OnBuyBattlePassUniverse(int tier)
{
    // One event name serves all side maps, and the "event" parameter tells them apart.
    Send("Level_buy_battle_pass", {Named("idx", tier), Named("event", SideMap())});
}

void AnalyticsManager::OnCollectEndSeason(int rank)
{
    // The rank is sent just as it is handed over, with no shift between counting from 0 and from
    // 1.
    Send("Rank_leader_broad_homefarm", {Named("idx", rank)});
}
