/*
 * Enters itself as DataManager::Live, moves under the parent if one is given, and loads the tuning
 * record.
 */
#include "core/app/DataliveManager.h"

void DataliveManager::Init(Node* parent)
{
    DataManager::Live = this;
    if (parent)
        GetNode()->SetParent(parent);
    GameConfig = ::GameConfig::Load();
}
