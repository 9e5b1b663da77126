/*
 * Brings up the three data managers in a fixed order, each under this component's node.
 */
#include "core/app/DataManager.h"

#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

namespace
{
template <class Holder>
void Adopt(Node* parent, Ref<Holder>& entry)
{
    // The entry is set before Init runs, so code called from there can already reach the holder
    // through DataManager.
    entry = Holder::S();
    entry->GetNode()->SetParent(parent);
    entry->Init();
}
} // namespace

void DataManager::Init()
{
    Adopt(GetNode(), Live);
    Adopt(GetNode(), Base);
    Adopt(GetNode(), Save);
}
