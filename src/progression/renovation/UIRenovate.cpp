/*
 * Shows what renovating leads to, its price and its chests, and starts the move when it is
 * allowed. Show picks between the next level and the next zone, fits the window to its content and
 * stores whether the conditions are met. NextLevel relies on that stored answer, then hands over
 * to MainGameManager, which changes the save and loads the scene.
 */
#include "progression/renovation/UIRenovate.h"

#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/renovation/Places.h"
#include "progression/renovation/UIMap.h"
#include "restaurant/registries/DictionaryMachine.h"

namespace
{
// Levels count from 0, so a zone runs from 0 to 6.
constexpr int LastLevelOfZone = 6;
constexpr const char* Unknown = "???";

bool IsEverythingBought()
{
    // One-time upgrades and station levels are tracked apart, and both must be finished; First is
    // -1 when no upgrade is left to buy.
    return DataManager::Save->Upgrade()->First == -1 && DictionaryMachine::S()->CheckAllLevelMax();
}

bool HasTheCoins()
{
    return Helper::Compare(DataManager::Save->User()->Currency.Get(CurrencyType::Coin),
                           DataManager::Base->Zone.Level()->Renovate);
}
} // namespace

void UIRenovateStep::Set(std::string name, Sprite picture, std::string nextName, Sprite nextPicture)
{
    beforeName->SetText(std::move(name));
    afterName->SetText(std::move(nextName));
    imgBefore->sprite = picture;
    imgAfter->sprite = nextPicture;
    // An empty next picture is the sign for a locked step, which is why callers pass nullptr when
    // nothing follows.
    lockObj->SetActive(!nextPicture);
}

void UIRenovateStep::Bind(Binder& binder)
{
    BIND(beforeName);
    BIND(afterName);
    BIND(imgBefore);
    BIND(imgAfter);
    BIND(lockObj);
}

bool UIRenovate::CheckRenovate()
{
    return IsEverythingBought() && HasTheCoins();
}

void UIRenovate::Show(const Payload& payload)
{
    UIView::Show(payload);
    // Makes UIMainGame cancel the station popups, so they don't stay open along with this window.
    PostEvent(EventID::HideLeanUI);

    const bool leavesZone = DataManager::Save->User()->Level == LastLevelOfZone;
    groupMap->SetActive(leavesZone);
    groupLevel->SetActive(!leavesZone);
    if (leavesZone)
        ShowZones();
    else
        ShowLevels();

    const LevelEntity* level = DataManager::Base->Zone.Level();
    currency->Set(level->Renovate);
    chestTxt->SetText(fmt::format("x{}", level->Chest));
    objGift->SetActive(level->Chest > 0);
    // The hint concerns upgrades alone; a lack of coins doesn't bring it up.
    objHint->SetActive(!IsEverythingBought());
    // The groups and nodes switched above change the content's height, which has to be current
    // before it is read below.
    Layout::Refresh();
    // Takes off what the middle has lost against its full height: 1000 - (600 - 450) = 850.
    // Starting from the stored full sizes keeps repeated openings from shrinking the window
    // further.
    window->SetSize({window->Size().x, fullHeight - (fullMiddle - middle->ContentSize().y)});
    // Kept for NextLevel, so a press follows the same answer as the button's picture.
    renovate = CheckRenovate();
    imgUnlock->sprite = renovate ? spActive : spUnActive;
    if (Tutorial::Check(Tut::Renovate, 2))
        Tutorial::PointOnScreen(imgUnlock->GetNode(), LockType::Transparent);
}

void UIRenovate::Init()
{
    // Measured before Show switches off one of the groups, as these sizes are the reference for
    // fitting the window.
    Layout::Refresh();
    fullHeight = window->Size().y;
    fullMiddle = middle->ContentSize().y;
}

void UIRenovate::ShowLevels()
{
    const UserSave* user = DataManager::Save->User();
    const int zone = user->Zone;
    const int level = user->Level;
    const bool hasNext = user->IsNextLevel();
    titleMap->SetText(Places::Name(zone, level));
    groupLevel->Set(Places::Name(zone, level), Places::Picture(zone, level),
                    hasNext ? Places::Name(zone, level + 1) : Unknown,
                    hasNext ? Places::Picture(zone, level + 1) : nullptr);
}

void UIRenovate::ShowZones()
{
    const int zone = DataManager::Save->User()->Zone;
    const bool hasNext = DataManager::Save->User()->IsNextZone();
    const std::string next = hasNext ? Places::Name(zone + 1) : Unknown;
    // With no zone to follow, the title and the step both show the unknown mark in place of a
    // name.
    titleMap->SetText(Translate("Fly to", next));
    groupMap->Set(Places::Name(zone), Places::Picture(zone), next, hasNext ? Places::Picture(zone + 1) : nullptr);
}

void UIRenovate::NextLevel()
{
    const UserSave* user = DataManager::Save->User();
    // Checked first, so a player at the end of the content isn't told to collect coins or upgrades
    // for nothing.
    if (!user->IsNextLevel() && !user->IsNextZone())
        return UIToast::ShowTerm("Coming soon");
    // When both conditions fail, the coin message is the one shown.
    if (!renovate)
        return UIToast::ShowTerm(HasTheCoins() ? "Upgrade all stations to level max" : "You don't have enough coin");
    // The tutorial step is closed before the move, which stops the running level and starts
    // loading the next.
    Tutorial::Next(Tut::Renovate, 2);
    MainGameManager::S()->NextLevel();
    Hide();
}

void UIRenovate::OpenMap()
{
    MainGameScene::S()->Show<UIMap>();
}

void UIRenovate::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(titleMap);
    BIND(groupLevel);
    BIND(groupMap);
    BIND(currency);
    BIND(chestTxt);
    BIND(objGift);
    BIND(objHint);
    BIND(window);
    BIND(middle);
    BIND(imgUnlock);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spUnActive);
    BIND_ACTION(NextLevel);
    BIND_ACTION(OpenMap);
}

REGISTER_COMPONENT(UIRenovateStep);
REGISTER_COMPONENT(UIRenovate);
