/*
 * Credits the currencies of a list straight to the user record and, if asked, has the scene's loot
 * panel list the whole reward.
 */
#include "progression/rewards/LootManager.h"

#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

namespace Vorn::Loot
{
UILoot* Manager::UI()
{
    return MainGameScene::S()->Loot;
}

void Manager::Loot(const LootList& rewards, bool isUI)
{
    UserSave* user = DataManager::Save->User();
    for (const LootData& reward : rewards)
        if (const auto* currency = reward.As<CurrencyData>())
            user->IncreaseCurrency(*currency);
    // One write after the loop covers all the credits.
    user->Save();
    if (isUI)
        UI()->Show(rewards);
}

REGISTER_COMPONENT(Item);
} // namespace Vorn::Loot
