#include "playerdata/records/HelperSave.h"

#include "core/app/DataliveManager.h"
#include "platform/Clock.h"

HelperSave::HelperSave(std::string key) : DataSave(std::move(key)), Free(DataManager::Live->GameConfig.FreeHelper) {}

void HelperSave::SetHelper(const HelperData& data)
{
    Helper = data;
    LastTimeExistSpecial = Clock::Trusted().AddSeconds(DataManager::Live->GameConfig.ExistSpecialHelper);
}
