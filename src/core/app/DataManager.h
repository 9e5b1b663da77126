#pragma once

#include "core/base/MonoSingleton.h"

class DatabaseManager;
class DataliveManager;
class DatasaveManager;

/// The way to the game's data: `DataManager::Save->...`.
class DataManager : public MonoSingleton<DataManager>
{
public:
    /// Loads the tuning record, the design tables and the save, in that order: repairing the save reads the others.
    void Init();

    static inline Ref<DatasaveManager> Save;
    static inline Ref<DatabaseManager> Base;
    static inline Ref<DataliveManager> Live;
};
