/*
 * Keeps the tuning record in memory and reads it anew at each Init.
 */
#pragma once

#include "core/app/DataManager.h"
#include "core/config/GameConfig.h"

/// Holds the tuning record: `DataManager::Live->GameConfig`.
class DataliveManager : public MonoSingleton<DataliveManager>
{
public:
    // The leading colons reach the class, which the field of the same name hides here.
    void Init() { GameConfig = ::GameConfig::Load(); }

    ::GameConfig GameConfig;
};
