/*
 * Callers report through methods named after what happened, and the way to the service stays
 * private. `OnStart` begins the launch sequence, and `OnDependenciesChecked` and `OnFetched`
 * follow as callbacks of the service. `IsInit` records that the check passed, and `Send` reads it
 * before it hands over an event.
 */
#pragma once

#include "platform/services/AnalyticsService.h"
#include "playerdata/services/ServiceManager.h"

// With a fixed underlying type these enums can be passed by value without their headers; the type
// must match the one in the definition.
enum class ChestType : int;
enum class LootType : int;
enum class LottoMissionType : int;
enum class TypeVip : int;

/// Reports what the player does, and fetches the remote configuration at launch. Events raised before the service
/// is ready are dropped, but still counted.
class AnalyticsManager : public ServiceManager<AnalyticsManager, AppManager::Analytics>
{
public:
    // Turns true after the dependency check, which can be before the remote values have arrived.
    bool IsAnalytics() const { return IsInit; }

    void AdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                      const std::string& adFormat, double revenue);
    void AdImpression(const std::string& adPlatform, const std::string& adUnitName);
    void SpendGem(const std::string& position);

    // The restaurant
    void OnUnlockMachine(int dishId);
    void OnUpgradeMachine(int dishId, int level);
    void OnUpgradesTask(int index);
    // Callers may report this, but nothing is sent.
    void OnRenovate() {}
    void OnLevelUp();
    void OnBetween();
    void OnAppearVip(TypeVip type);
    void OnPopupVip(TypeVip type);
    void OnRewardVip(TypeVip type);

    // Special characters
    void OnCollectionSpecial();
    void OnMergeSpecial();
    void OnRendSpecial(int specialId);
    void OnClickSkillSpecial(int specialId);
    void OnCompleteWonderLady();
    void OnCompleteToby();
    void OnClickChestLuffy();
    void OnClickGiftSanta();
    void OnClickRickKid(int taps);
    void OnShowButtonHelper();
    void OnShowPopupHelper();
    void OnInviteHelper();

    // The shop and the collection
    void OnUpgradeCollection(int equipmentId);
    void OnEquipCollection(int /*equipmentId*/) {}
    void OnClickButtonSeason();
    void OnClickBannerSeason();
    void OnOpenBannerSeason();
    // Sends nothing; the free, ad, silver and golden chests have methods of their own.
    void OnOpenChest(ChestType) {}
    void OnOpenFreeChest();
    void OnOpenAdsChest();
    void OnOpenSilverChest();
    void OnOpenGoldenChest();
    void OnClickPiggyBank();
    void OnClickPiggyBankFull();

    // Live events
    void OnClickIconRookie();
    void OnRewardRookie(int milestone);
    void OnRewardMission(int row, int day);
    void OnClaimAchievementLotto(LottoMissionType type);
    void OnPlaySpinLotto();
    void OnClickIconPoint();
    void OnRewardEvent(LootType) {}
    void OnCollectJewelry(int index);
    void OnClickIconUniverse();
    void OnPlayUniverse();
    void OnClickSpeedUpUniverse();
    void OnCollectRewardUniverse(int index);
    /// `track` is "normal" or "premium".
    void OnCollectRewardFarm(int rowId, const std::string& track);
    void OnBuyBattlePassUniverse(int tier);
    void OnCollectEndSeason(int rank);

private:
    void OnStart() override;
    // An empty `problem` means that the dependencies are in order.
    void OnDependenciesChecked(const std::string& problem);
    // Reached only when the check found no problem, as the fetch starts there.
    void OnFetched(bool succeeded);

    void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) const;

    bool IsInit = false;
};
