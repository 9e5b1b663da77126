#pragma once

#include "core/app/DataManager.h"
#include "playerdata/records/ChestsSave.h"
#include "playerdata/records/CollectionSave.h"
#include "playerdata/records/FarmSave.h"
#include "playerdata/records/GeneralSave.h"
#include "playerdata/records/HelperSave.h"
#include "playerdata/records/HumansSave.h"
#include "playerdata/records/LevelSaves.h"
#include "playerdata/records/LottoSaves.h"
#include "playerdata/records/MultiplierSave.h"
#include "playerdata/records/RemoteConfigSave.h"
#include "playerdata/records/RookieSave.h"
#include "playerdata/records/ShopSave.h"
#include "playerdata/records/SpecialSave.h"
#include "playerdata/records/TimeSave.h"
#include "playerdata/records/TutorialSave.h"
#include "playerdata/records/UserSave.h"

struct UserDataCloud;

/// Owns the player's records: `DataManager::Save->User()->Zone`. Make it after the tuning record and the tables,
/// which new records and repairs read.
class DatasaveManager : public MonoSingleton<DatasaveManager>
{
public:
    /// Loads and repairs every record, and rolls the day.
    void Init();

    GeneralSave* General() { return &general; }
    UserSave* User() { return &user; }
    RemoteConfigSave* RemoteConfig() { return &remoteConfig; }
    TutorialSave* Tutorial() { return &tutorial; }
    SpecialSave* Special() { return &special; }
    ChestsSave* Chest() { return &chest; }
    CollectionSave* Collection() { return &collection; }
    ShopSave* Shop() { return &shop; }
    UniverseSave* Universe() { return &universe; }
    AchievementLottoSave* AchievementLotto() { return &achievementLotto; }
    MerchantLottoSave* MerchantLotto() { return &merchantLotto; }
    ::DailySave* DailySave() { return &dailyLotto; }
    RookieSave* Rookie() { return &rookie; }
    HelperSave* Helper() { return &helper; }
    FarmSave* Farm() { return &farm; }

    /// These exist once per game mode, and give the copy of the mode in play.
    HumansSave* Human() { return IsOnSideMap() ? &humanUniverse : &human; }
    UpgradesSave* Upgrade() { return IsOnSideMap() ? &upgradeUniverse : &upgrade; }
    MachinesSave* Machine() { return IsOnSideMap() ? &machineUniverse : &machine; }
    MultiplierSave* Multiplier() { return IsOnSideMap() ? &multiplierUniverse : &multiplier; }
    TimeSave* Time() { return IsOnSideMap() ? &timeUniverse : &time; }
    static bool IsOnSideMap();

    /// All of them, in load order.
    std::vector<IDataSave*> Records();

    /// Call it when a level has started with no offline earnings to offer, or when their popup closes. Until then a
    /// pause leaves the leave time alone, so that quitting loses nothing.
    void SettleOfflineEarnings() { offlineEarningsDue = false; }
    /// Renovates into the level that the user record has moved on to (`UserSave::NextLevel`). The user record is
    /// written first, and what belongs to the level left behind is cleared after it, so a launch that finds the move
    /// cut short finishes it: the player is either wholly on the old level or wholly on the new one.
    void Renovate();
    /// Call it while the mode still names the one being left.
    void ChangeMode();
    /// Starts the side map's records anew, and writes them.
    void ClearUniverse();

    /// The JSON text of a record's file; empty when there is none or it cannot be read.
    static std::string GetFileRawData(const std::string& key);
    /// The save as the files hold it: a change that was not written is not in it.
    static UserDataCloud GetNewUserDataCloud();
    /// Whether the copy holds a record that reads and is more than its key.
    static bool HasRecords(const UserDataCloud& copy);
    /// Whether each record that the copy holds is on file as it is, but for what a launch writes: its stamps and the
    /// user record's identity and upload count.
    static bool IsOnFile(const UserDataCloud& copy);
    /// Replaces each record of which the copy holds a sound text, then repairs and writes them all; the upload count
    /// is then at least the server's `code` for the copy. The files are kept aside as a set first; without one,
    /// without a sound text, or when the copy is on file already, nothing changes and the result is false.
    bool OverwriteCurrentUserData(const UserDataCloud& copy);

    GeneralSave general{"General"};
    UserSave user{"User"};
    RemoteConfigSave remoteConfig{"RemoteConfig"};
    TutorialSave tutorial{"Tutorial"};
    HumansSave human{"Human"};
    HumansSave humanUniverse{"HumanUniverse"};
    SpecialSave special{"Special"};
    ChestsSave chest{"Chest"};
    CollectionSave collection{"Collection"};
    UpgradesSave upgrade{"Upgrade"};
    UpgradesSave upgradeUniverse{"UpgradeUniverse"};
    MachinesSave machine{"Machine"};
    MachinesSave machineUniverse{"MachineUniverse"};
    ShopSave shop{"Shop"};
    UniverseSave universe{"Universe"};
    MultiplierSave multiplier{"Multiplier"};
    MultiplierSave multiplierUniverse{"MultiplierUniverse"};
    TimeSave time{"Time"};
    TimeSave timeUniverse{"TimeUniverse"};
    AchievementLottoSave achievementLotto{"AchievementLotto"};
    MerchantLottoSave merchantLotto{"MerchantLotto"};
    ::DailySave dailyLotto{"DailyLotto"};
    RookieSave rookie{"Rookie"};
    HelperSave helper{"Helper"};
    FarmSave farm{"Farm"};

private:
    void OnAppPause(bool paused) override;

    std::vector<IDataSave*> InRepairOrder();
    void LoadData();
    void FixData();
    void NextDay();
    void SaveData();
    /// The user record names the level after the one that it set up last, which it has not set up yet.
    bool IsMoving() const;
    void FinishMove();
    void StampLeaveTime();
    static void LoadFromRawData(IDataSave& record, const std::string& text);
    /// The record's JSON, unless it does not parse or holds nothing; `quiet` logs neither.
    static std::optional<Json> ReadRawData(const std::string& text, bool quiet = false);

    bool encode = true;
    bool offlineEarningsDue = true;
};
