/*
 * Draws a set of helper offers, shows them on item cards, and puts the accepted one to work.
 * UIHelper owns the offers, and an item copies its own by index through Data, so the list must be
 * complete and sorted before the items are set. An item opens UIIntroduceSpecial with a callback
 * that leads back to UIHelper::Invite with that index. Invite saves the offer, starts the worker
 * and announces the helper, and UnHelper announces the departure.
 */
#include "specials/helper/UIHelper.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "database/Schema.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/stations/UIStar.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/staff/HumanManager.h"
#include "specials/cards/UIIntroduceSpecial.h"

#include <algorithm>
#include <numeric>

REGISTER_COMPONENT(UIItemHelper);
REGISTER_COMPONENT(UIHelper);

namespace
{
/// Draws one entry, and takes it and its doubles out of the hat.
int TakeRandom(std::vector<int>& hat)
{
    // With 3, 5, 5 and 7 in the hat, drawing 5 leaves 3 and 7, so one set of offers can't repeat a
    // value. The hat needs at least as many distinct values as there are draws.
    const int drawn = Helper::RandomValue(hat);
    std::erase(hat, drawn);
    return drawn;
}

const std::string& PersonName(const HelperData& offer)
{
    return DB_RandomName::GetEntity(offer.Name)->Name;
}
} // namespace

void UIItemHelper::Bind(Binder& binder)
{
    BIND(special);
    BIND(txtName);
    BIND(txtRarity);
    BIND(stars);
    BIND(imgFrame);
    BIND(imgSpecial);
    BIND(objBtnIn4);
    BIND_ACTION(Infor);
}

void UIItemHelper::Set(int offer)
{
    index = offer;
    // The offer is found by position, and at() throws if there are more items than offers.
    data = MainGameScene::S()->View<UIHelper>()->Data().at(index);
    sg.Show(data.Special, special);
    txtName->SetText(PersonName(data));
    Specials::ShowRarity(txtRarity, data.Special);
    imgFrame->sprite = LoadSprite("FrameRarity2", Specials::RarityOf(data.Special));
    imgSpecial->sprite = LoadSprite("FrameRarity3", Specials::RarityOf(data.Special));
    Specials::ShowStars(stars, data.Star);
    if (index == 0 && Tutorial::Check(Tut::HelperInvite, 2))
        Tutorial::PointOnScreen(objBtnIn4, LockType::Black, {}, {GetNode()});
}

void UIItemHelper::Infor()
{
    Tutorial::Next(Tut::HelperInvite, 2);
    const IntroduceSpecial offer{data.Special, data.Star, {this, &UIItemHelper::Invite}};
    // Show writes the character's own name, so the person's name has to be set after it.
    MainGameScene::S()->Show<UIIntroduceSpecial>(offer)->SetName(PersonName(data));
}

void UIItemHelper::Invite()
{
    MainGameScene::S()->View<UIHelper>()->Invite(index);
}

void UIHelper::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
    BIND_ACTION(Close);
}

void UIHelper::Show(const Payload& payload)
{
    UIView::Show(payload);
    callback = payload.GetOr<Callback>({});
    InitData();
    AppManager::Analytics->OnShowPopupHelper();
}

void UIHelper::Hide()
{
    // A second Hide would otherwise run the callback again. It also keeps a Hide that follows
    // Invite from running it while the helper is still at work.
    if (!IsShown())
        return;
    UIView::Hide();
    callback();
}

void UIHelper::InitData()
{
    // The hat of names holds the row indices 0 to count - 1, which PersonName later looks up.
    std::vector<int> names(DB_RandomName::CountEntities());
    std::iota(names.begin(), names.end(), 0);
    // This is a copy, because TakeRandom erases from it and the configured list has to stay whole.
    std::vector<int> specials = DataManager::Live->GameConfig.RandomSpecialHelper;

    data.clear();
    for (const HelperEntity& row : DataManager::Base->Helper.List)
        data.push_back({TakeRandom(names), Helper::RandomIndexRate(row.Star), TakeRandom(specials)});
    // Rarity counts before stars, both descending: rarity 2 with star 1 comes before rarity 1 with
    // star 4. Equal offers keep the order in which they were drawn.
    std::ranges::stable_sort(data, std::greater(), [](const HelperData& offer) {
        return std::pair(Specials::RarityOf(offer.Special), offer.Star);
    });
    for (int i = 0; i < std::ssize(items); ++i)
        items[i]->Set(i);
}

void UIHelper::Invite(int index)
{
    const HelperData offer = data.at(index);
    DataManager::Save->Helper()->SetHelper(offer);
    DataManager::Save->Helper()->Save();
    // The base class's Hide is called on purpose: this class's own would run the callback now, but
    // after an invitation it waits for UnHelper.
    UIView::Hide();

    Worker* worker = MainGameManager::S()->Human->Helper();
    worker->Helper(offer.Special, offer.Star, {this, &UIHelper::UnHelper});
    Channels::S()->evtHelper.Raise(offer);
    PostEvent(EventID::Helper, worker);
    AppManager::Analytics->OnInviteHelper();
}

void UIHelper::UnHelper()
{
    callback();
    // The saved helper is dereferenced, so it must still be set when the worker reports that it
    // has left.
    Channels::S()->evtUnHelper.Raise(*DataManager::Save->Helper()->Helper);
}
