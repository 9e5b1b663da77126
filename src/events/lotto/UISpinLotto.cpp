/*
 * Runs the lotto's wheel. Spin takes the tickets, draws the winning cell and starts RunLight,
 * which moves the light round the ring until it rests on that cell, and Reward then pays it. The
 * handle marks a spin as unsettled: EndSpin clears it, whether the reward is paid or OnDisable
 * returns the tickets.
 */
#include "events/lotto/UISpinLotto.h"

#include "core/app/AppManager.h"
#include "core/app/DataliveManager.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Format.h"
#include "events/lotto/UIOfferLotto.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

namespace
{
const std::vector<SpinLottoEntity>& Rows()
{
    return DataManager::Base->SpinLotto.List;
}

CurrencyData Cost()
{
    return {CurrencyType::Ticket, static_cast<double>(DataManager::Live->GameConfig.TicketSpinLotto)};
}
} // namespace

void UIItemSpinLotto::Set(int row)
{
    cells.Show({Rows().at(row).Reward}, lootContent);
}

void UIItemSpinLotto::Collect()
{
    tick.RegisterTick({this, &UIItemSpinLotto::EffLight});
}

void UIItemSpinLotto::UnCollect()
{
    // The last blink may have left the light off, so it is put on before the ticking ends.
    Light(true);
    tick.RemoveTick();
}

void UIItemSpinLotto::Bind(Binder& binder)
{
    BIND(objLight);
    BIND(lootContent);
    cells.Bind(binder);
}

void UISpinLotto::Init()
{
    UIView::Init();
    std::vector<float> shares;
    for (int row = 0; row < std::ssize(Rows()); ++row)
    {
        shares.push_back(Rows()[row].Rate);
        items.at(row)->Set(row);
    }
    // Shares, rows and cells have the same order, so the index drawn from `rate` is also the cell
    // to stop on.
    rate = Helper::RateNormalized(shares);
    txtTicket->SetText(Format("-{0}", Cost().Value));
}

void UISpinLotto::Show(const Payload& payload)
{
    UIView::Show(payload);
    // Clears the light that UnCollect left on the last winning cell.
    items[index]->Light(false);
}

void UISpinLotto::Spin()
{
    // A tutorial may lift the lock under a running spin.
    if (handle)
        return;
    UserSave* user = DataManager::Save->User();
    if (Helper::Compare(user->Currency.Get(CurrencyType::Ticket), Cost().Value))
    {
        user->DecreaseCurrency(Cost());
        user->Save();
        Tutorial::ShowLock(LockType::Transparent);
        // The outcome is fixed here; the light only acts it out, and its timing cannot change the
        // reward.
        reward = Helper::RandomIndexRate(rate);
        handle = StartRoutine(this, RunLight());
        AppManager::Analytics->OnPlaySpinLotto();
    }
    else if (UIPackageItem::IsInStock(PackageType::Lotto))
        MainGameScene::S()->Show<UIOfferLotto>();
    else
        UIToast::ShowNotEnough(CurrencyType::Ticket);
}

Routine UISpinLotto::RunLight()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    const auto [fastest, slowest] = config.ClaimSpinLotto;
    const float stop = Helper::RandomValue(config.TimeSpinLotto);
    // With a step of 0.02, a cell's wait shrinks by 0.02 until `stop` is reached and then grows by
    // 0.01, kept between fastest and slowest.
    float delay = config.DelaySpinLotto;
    float elapsed = 0;
    for (int cell = 0;; cell = (cell + 1) % static_cast<int>(items.size()))
    {
        MoveLight(cell);
        co_await Seconds(delay);
        // It slows down at half the rate at which it sped up.
        delay = std::clamp(delay + config.StepSpinLotto * (elapsed < stop ? -1 : 0.5f), fastest, slowest);
        elapsed += delay;
        // Stopping takes three things: the time is up, the light is at its slowest, and it stands
        // on the drawn cell. It may therefore run on for most of a lap at the slowest pace. The
        // clamp returns `slowest` itself, so the float comparison is exact.
        if (elapsed >= stop && delay >= slowest && cell == reward)
            break;
    }
    items[index]->Collect();
    // The handle is still set during this wait, so hiding the wheel now returns the tickets
    // instead of paying the reward.
    co_await Seconds(config.RewardSpinLotto);
    Reward();
}

void UISpinLotto::MoveLight(int cell)
{
    items[index]->Light(false);
    index = cell;
    items[index]->Light(true);
}

void UISpinLotto::Reward()
{
    // Settled before the loot is shown, so a disable from here on finds no handle and gives no
    // tickets back on top of the reward.
    EndSpin();
    MainGameScene::S()->Loot->Loot(LootList{Rows()[index].Reward});
    items[index]->UnCollect();
}

void UISpinLotto::EndSpin()
{
    std::exchange(handle, {}).Stop();
    Tutorial::ShowLock(LockType::None);
}

void UISpinLotto::OnDisable()
{
    // Without a running spin there is nothing to return, and the tutorial's lock is left as it is.
    if (!handle)
        return;
    EndSpin();
    DataManager::Save->User()->IncreaseCurrency(Cost());
    DataManager::Save->User()->Save();
}

void UISpinLotto::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
    BIND(txtTicket);
    BIND_ACTION(Spin);
}

REGISTER_COMPONENT(UIItemSpinLotto);
REGISTER_COMPONENT(UISpinLotto);
