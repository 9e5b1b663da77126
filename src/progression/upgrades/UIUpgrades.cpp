/*
 * Lists the upgrades not yet bought and fits the window to their number. Init measures the window,
 * gathers data and seeds the recycling list, whose cards then read data by their entry. A purchase
 * comes back through BuySuccess, which saves and applies it before dropping the entry. The row
 * count and the window's height follow from data, so both are brought up to date after it changes.
 */
#include "progression/upgrades/UIUpgrades.h"

#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "platform/Random.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/UpgradeManager.h"
#include "progression/upgrades/UIPiggyGauge.h"
#include "progression/upgrades/UIUpgradeItem.h"

void UIUpgrades::Init()
{
    UIView::Init();
    // Measured once, before FitToRows first shrinks the window.
    fullSize = window->Size();
    fullY = window->AnchoredPosition().y;
    SetData();
    // Seeding binds cards that read data, so data must be filled by now.
    dsc->Init(static_cast<int>(data.size()), {this, &UIUpgrades::OnSeedComplete});
}

void UIUpgrades::SetData()
{
    const std::vector<bool>& bought = DataManager::Save->Upgrade()->Bought;
    const std::vector<UpgradeEntity>& upgrades = DataManager::Base->Zone.Level()->Upgrade;
    for (int index = 0; index < std::ssize(upgrades); ++index)
    {
        // Bought runs parallel to the zone's table. With the middle one of three upgrades bought,
        // entries 0 and 1 of data hold the indices 0 and 2.
        if (bought.at(index))
            continue;
        const int titles = DataManager::Base->TitleUpgrade.Dictionary.At(upgrades[index].TitleKey()).Max;
        data.push_back({index, Random::Range(0, titles)});
    }
}

void UIUpgrades::Show(const Payload& payload)
{
    UIView::Show(payload);
    PostEvent(EventID::HideLeanUI);
    ShowListOrNone();
    dsc->Refresh();
    dsc->ScrollToIndex(0);
}

void UIUpgrades::OnSeedComplete()
{
    // The hand needs the first card, which exists only once seeding is done.
    if (Tutorial::Check(Tut::Upgrades, 2))
        dsc->RowAt<UIUpgradeItem>(0)->ShowHand();
}

void UIUpgrades::BuySuccess(int entry)
{
    // Copied before the erase, after which the same entry means the next upgrade or none.
    const int index = data.at(entry).Index;
    DataManager::Save->Upgrade()->Buy(index);
    DataManager::Save->Upgrade()->Save();
    MainGameManager::S()->Upgrade->Upgrade(index, false);

    // Erased before SetCount, so that cards bound again read the shortened list.
    data.erase(data.begin() + entry);
    dsc->SetCount(static_cast<int>(data.size()));
    ShowListOrNone();
    Tutorial::Next(Tut::Upgrades, 2);
    AppManager::Analytics->OnUpgradesTask(index);
}

void UIUpgrades::ShowListOrNone()
{
    objNone->SetActive(data.empty());
    dsc->SetActive(!data.empty());
    FitToRows();
}

void UIUpgrades::FitToRows()
{
    // A short list leaves no empty cream below its last row: the window keeps its top edge and gives up the rest. The
    // panel for an empty list needs the whole window.
    window->SetSize(fullSize);
    // Going back to the full size each time keeps the cuts of earlier calls from adding up.
    window->SetAnchoredPosition(window->AnchoredPosition().WithY(fullY));
    // A list area of 600 with 400 of content leaves 200 to spare. The window loses 200 in height
    // and moves up by 100, half of it, which keeps the top edge in place. Content taller than the
    // area gives 0 and scrolls.
    const float spare = data.empty() ? 0 : std::max(dsc->GetNode()->Size().y - dsc->ContentHeight(), 0.0f);
    window->SetSize({fullSize.x, fullSize.y - spare});
    window->SetAnchoredPosition(window->AnchoredPosition().WithY(fullY + spare / 2));
}

void UIUpgrades::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(dsc);
    BIND(objNone);
    BIND(piggy);
    BIND(window);
}

REGISTER_COMPONENT(UIUpgrades);
