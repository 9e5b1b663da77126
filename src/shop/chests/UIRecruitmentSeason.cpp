/*
 * Runs the shop's section for the season chest. Showing it sets up the season time, the two ways
 * to pay and a ticking clock, then fills in the featured character and the guarantee counts, which
 * are written again on each NextSeasonTime event. Paid, keyed and free openings all meet in
 * iBuySuccess, which opens the chest screen.
 */
#include "shop/chests/UIRecruitmentSeason.h"

#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/chests/UIChest.h"
#include "shop/chests/UIChests.h"
#include "shop/chests/UIInforChest.h"
#include "shop/store/UIShop.h"

REGISTER_COMPONENT(UIRecruitmentSeason);

void UIRecruitmentSeason::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(btnFree);
    BIND(objPay);
    BIND(uIButtonCurrency);
    BIND(uiButtonKey);
    BIND(txtTime);
    BIND(txtDesc);
    BIND(txtDesc2);
    BIND(posSpecial);
    BIND_ACTION(BuyFree);
    BIND_ACTION(Infor);
}

void UIRecruitmentSeason::Init()
{
    Tutorial::RegisterNext(Tut::Season, 2,
                           {this, [this] {
                                // The free button has to be visible before the tutorial points at
                                // it. BuyFree switches back to the paying buttons.
                                ShowFree(true);
                                Tutorial::PointOnScreen(btnFree, LockType::Black, {}, {btnFree, GetNode()});
                            }});
}

void UIRecruitmentSeason::OnEnable()
{
    RegisterListener(EventID::NextSeasonTime, {this, &UIRecruitmentSeason::UpdateUI});
}

void UIRecruitmentSeason::OnDisable()
{
    RemoveListener(EventID::NextSeasonTime, {this, &UIRecruitmentSeason::UpdateUI});
    tick.RemoveTick();
}

void UIRecruitmentSeason::Show(const Payload& payload)
{
    UIView::Show(payload);
    // The running tutorial must be let in as well, because its free chest is bought in this very
    // section.
    if (Tutorial::IsComplete(Tut::Season) || Tutorial::Current() == Tut::Season)
        Initialization();
    else
        Hide();
}

void UIRecruitmentSeason::Initialization()
{
    // Comes first, since UpdateUI and Tick read the season and its end from the same record.
    DataManager::Save->Chest()->InitSeasonTime();
    OfferChest(ChestType::Season, uIButtonCurrency, uiButtonKey, {this, &UIRecruitmentSeason::iBuySuccess},
               {this, &UIRecruitmentSeason::BuyFailure});
    tick.RegisterTick({this, &UIRecruitmentSeason::Tick});
    // May hide the section again when there is no season, so it comes after all the setting up.
    UpdateUI();
}

void UIRecruitmentSeason::UpdateUI()
{
    ChestsSave* save = DataManager::Save->Chest();
    const SeasonData season = save->GetSeason();
    // Leaves before the figure and the name are looked up, which need a season's character.
    if (!season.Exists())
        return Hide();
    special.Show(season.Id, posSpecial);
    txtDesc->SetText(Translate("Desc Season Chest", save->CountRewardSeason));
    txtDesc2->SetText(Translate("Desc Season Chest 2", save->CountSpecialSeason, Specials::Name(season.Id)));
}

void UIRecruitmentSeason::Tick()
{
    txtTime->SetText(Helper::Show(Clock::Until(DataManager::Save->Chest()->LastSeasonTime)));
}

void UIRecruitmentSeason::ShowFree(bool free)
{
    btnFree->SetActive(free);
    objPay->SetActive(!free);
}

void UIRecruitmentSeason::BuyFree()
{
    // Takes neither price nor key. The tutorial moves on and the paying buttons return before the
    // chest screen opens.
    Tutorial::Next(Tut::Season, 3);
    ShowFree(false);
    iBuySuccess();
}

void UIRecruitmentSeason::BuyFailure()
{
    // Given to OfferChest as `refused`: it opens no chest but turns the shop to its Gem section.
    // The banner click is counted here and after a success alike.
    MainGameScene::S()->View<UIShop>()->SetStatus(ShopStatus::Gem);
    AppManager::Analytics->OnClickBannerSeason();
}

void UIRecruitmentSeason::iBuySuccess()
{
    // After the very first one, the tutorial leads on to the new character instead.
    UIChest::OpenBought(ChestType::Season, [] {
        // Tested when the chest screen closes. UIChest::Hide runs this callback before it calls
        // Init for SpecialScreen, so after the first chest that tutorial is still incomplete and
        // the shop stays shut.
        if (Tutorial::IsComplete(Tut::SpecialScreen))
            MainGameScene::S()->Show<UIShop>();
    });
    AppManager::Analytics->OnOpenBannerSeason();
    AppManager::Analytics->OnClickBannerSeason();
}

void UIRecruitmentSeason::Infor()
{
    MainGameScene::S()->Show<UIInforChest>(ChestType::Season);
}
