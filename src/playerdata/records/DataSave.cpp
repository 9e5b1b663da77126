/*
 * Carries records between memory, JSON and the save store. `Read` fills a separate record, which
 * `Replace` assigns over the live one only after the read has succeeded, and which `Check` throws
 * away.
 */
#include "playerdata/records/DataSave.h"

#include "platform/JsonMapping.h"
#include "platform/SaveStore.h"
#include "playerdata/DatasaveManager.h"

void IDataSave::Save() const
{
    SaveStore::S()->Write(key, Dump());
}

template <class Record>
Json DataSave<Record>::Dump() const
{
    return ToJson(static_cast<const Record&>(*this));
}

template <class Record>
Record DataSave<Record>::Read(const Json& json) const
{
    Record read(key);
    // Clears the defaults of the struct, so that a missing member reads as zero: `ChestsSave::Ads`
    // starts at -1 but becomes 0 here.
    ForEachMember(read, []<class Field>(std::string_view, Field& field) { field = Field(); });
    JsonMapping<Record>::Read(json, read);
    // The key is the path that `Save` writes to, and the text may have come from the network.
    read.key = key;
    return read;
}

template <class Record>
void DataSave<Record>::Replace(const Json& json)
{
    // Members outside `JSON_MEMBERS` are reset as well; `FarmSave::sum` returns to 0 and is
    // counted again.
    static_cast<Record&>(*this) = Read(json);
}

template <class Record>
void DataSave<Record>::Check(const Json& json) const
{
    Read(json);
}

template <class Record>
void DataSave<Record>::Renew()
{
    static_cast<Record&>(*this) = Record(key);
}

// The templates are defined only in this source, so a record that is not listed fails to link.
template class DataSave<AchievementLottoSave>;
template class DataSave<ChestsSave>;
template class DataSave<CollectionSave>;
template class DataSave<DailySave>;
template class DataSave<FarmSave>;
template class DataSave<GeneralSave>;
template class DataSave<HelperSave>;
template class DataSave<HumansSave>;
template class DataSave<MachinesSave>;
template class DataSave<MerchantLottoSave>;
template class DataSave<MultiplierSave>;
template class DataSave<RemoteConfigSave>;
template class DataSave<RookieSave>;
template class DataSave<ShopSave>;
template class DataSave<SpecialSave>;
template class DataSave<TimeSave>;
template class DataSave<TutorialSave>;
template class DataSave<UniverseSave>;
template class DataSave<UpgradesSave>;
template class DataSave<UserSave>;
