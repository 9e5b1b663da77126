#include "playerdata/records/HelperSave.h"

#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "platform/Clock.h"

HelperSave::HelperSave(std::string key) : DataSave(std::move(key)), Free(DataManager::Live->GameConfig.FreeHelper) {}

// A helper whose character the tables lack has no looks, skill or stars to find, so nobody is on duty; a star beyond
// the character's last adds nothing.
void HelperSave::Fix()
{
    if (!Helper)
        return;
    const SpecialEntity* special = DataManager::Base->Special.Dictionary.Find(Helper->Special);
    if (!special)
    {
        Helper.reset();
        LastTimeExistSpecial = {};
        return;
    }
    Helper->Star = std::clamp(Helper->Star, 0, static_cast<int>(special->Star.size()));
}

void HelperSave::SetHelper(const HelperData& data)
{
    Helper = data;
    LastTimeExistSpecial = Clock::Trusted().AddSeconds(DataManager::Live->GameConfig.ExistSpecialHelper);
}
