/*
 * Gives each kind of visitor its amount and its manners. Santa, LottoVip and Jewelry only read a
 * configured amount, the miner builds his up through SetPrice, and Zephyrix works hers out from
 * income at each tap. Zephyrix and Miner also tie a tutorial to their arrival, tap and departure,
 * around the shared Vip steps.
 */
#include "progression/vip/Visitors.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Format.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AdsManager.h"
#include "playerdata/services/UserTierDefinition.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"

void Zephyrix::Set()
{
    Vip::Set();
    remote = UserTier::S()->CountryCode() == "RU"
                 ? "c"
                 : DataManager::Save->RemoteConfig()->Configs.Get(RemoteConfigKey::Zephyrix);
    // Has to follow Vip::Set, which writes the table's currency into the same field.
    data.Currency.Type = Utils::LevelCurrency();
    sa->SetSkin(Utils::GetCurrency(CurrencyType::Coin));
    isOpen = false;
    OfferTutorial(Tut::Zephyrix);
    if (remote == "b" && Tutorial::IsComplete(Tut::Zephyrix) && Tutorial::Current() != Tut::Miner)
        Click();
}

void Zephyrix::Click()
{
    Tutorial::Next(Tut::Zephyrix, 1);
    Vip::Click();
    isOpen = true;
}

void Zephyrix::iDestroy()
{
    if (!data.IsExit)
        return;
    AbandonTutorial(Tut::Zephyrix);
    // With her popup open in variant "b" she stays on although her time is up, and Close finishes
    // the departure.
    if (remote == "b" && isOpen)
        return;
    Vip::iDestroy();
    const UserSave* user = DataManager::Save->User();
    // The ad needs an unopened popup and a player past the start: zone 0, level 1 gets none, while
    // zone 0, level 2 and zone 1, level 1 both do.
    if (remote == "c" && !isOpen && (user->Zone > 0 || user->Level > 1))
        AppManager::Ads->ShowInterstitialAd("I_Zephyrix");
}

void Zephyrix::Close()
{
    isOpen = false;
    // A stay that still runs will end by its own timer. One that ran out behind the popup has no
    // timer left, so she is removed here.
    if (!handle.IsRunning())
        ForeDestroy();
}

double Zephyrix::SumCurrency() const
{
    const GameConfig& config = DataManager::Live->GameConfig;
    // The gold stat scales only the income share: base 100, income 50, ratio 10 and stat 2 give
    // 100 + 1000 = 1100.
    return config.BaseZephyrix +
           DictionaryMachine::S()->AllCurrency() * config.RatioZephyrix * DictionaryStat::S()->Get(Stat::GoldReward);
}

void Zephyrix::Bind(Binder& binder)
{
    Vip::Bind(binder);
    BIND(sa);
}

void Miner::SetPrice(double amount)
{
    price += amount;
    txtPrice->SetText(Format("{0}", price));
}

void Miner::Set()
{
    price = 0;
    SetPrice(DataManager::Live->GameConfig.CurrencyMiner);
    Vip::Set();
    OfferTutorial(Tut::Miner);
}

void Miner::Click()
{
    Tutorial::Next(Tut::Miner, 1);
    Vip::Click();
}

void Miner::iDestroy()
{
    // The flag is tested before Vip::iDestroy clears it, so the tutorial is abandoned only for a
    // visitor who is still here.
    if (data.IsExit)
        AbandonTutorial(Tut::Miner);
    Vip::iDestroy();
}

void Miner::Bind(Binder& binder)
{
    Vip::Bind(binder);
    BIND(txtPrice);
}

double Santa::SumCurrency() const
{
    return DataManager::Live->GameConfig.CurrencyPoint;
}

double LottoVip::SumCurrency() const
{
    return DataManager::Live->GameConfig.CurrencyLottoVip;
}

double Jewelry::SumCurrency() const
{
    return DataManager::Live->GameConfig.CurrencyPoint;
}

REGISTER_COMPONENT(Zephyrix);
REGISTER_COMPONENT(Miner);
REGISTER_COMPONENT(Santa);
REGISTER_COMPONENT(LottoVip);
REGISTER_COMPONENT(Jewelry);
