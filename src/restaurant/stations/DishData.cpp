/*
 * Multiplies a portion's profit by the configured factor once; the flag makes repeated calls
 * harmless.
 */
#include "restaurant/stations/DishData.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"

void DishData::Perfect()
{
    if (IsPerfect)
        return;
    IsPerfect = true;
    Profit *= DataManager::Live->GameConfig.PerfectDish;
}
