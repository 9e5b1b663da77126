/*
 * Makes a pile of tips collectable. A click moves the lesson on, plays an effect, pays the stored
 * amount and then reports to the owner. Coins go straight into the saved balance, with a price
 * popping up, while event currency is sent as loot towards the event icon.
 */
#include "restaurant/tips/TipPrb.h"

#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "events/hub/UIIconEvent.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "progression/rewards/UIFixMain.h"
#include "restaurant/stations/Price.h"

void TipPrb::Set(double amount, Callback paid, Node* posStart)
{
    price = amount;
    callback = std::move(paid);
    posTip = posStart;
    txtPriceTip->SetText(Helper::Show(price));
}

void TipPrb::Click()
{
    Tutorial::Next(Tut::Tip, 1);
    EffCoin();
    Pay();
    // Comes last, because the owner's callback despawns this pile, and Pay still needs its amount
    // and position.
    callback();
}

void TipPrb::EffCoin()
{
    effCoin.Despawn();
    // The effect hangs from the pile's parent, so it does not depend on the pile that is about to
    // go.
    effCoin = PoolManager::Spawn(effEatCoin, GetNode()->Parent());
    effCoin->SetPosition(Position());
}

void TipPrb::Bind(Binder& binder)
{
    BIND(txtPriceTip);
    BIND(effEatCoin);
    BIND_ACTION(Click);
}

void GoldPrb::Set(double amount, Callback paid)
{
    TipPrb::Set(amount, std::move(paid), nullptr);
    const std::string currency = Utils::GetCurrency(CurrencyType::Coin);
    sa->SetSkin(currency);
    effEatCoin = ResourceManager::S()->LoadObject("Prefabs/EffTip/" + currency);
}

void GoldPrb::Click()
{
    // Whoever collects a tip unprompted needs no lesson in it.
    if (TutorialSave* record = DataManager::Save->Tutorial(); !record->IsComplete(Tut::Tip))
    {
        // The base Click calls Next for step 1 of this lesson, so the record is put on that step
        // first.
        record->CurTut = Tut::Tip;
        record->CurStep = 1;
    }
    TipPrb::Click();
}

void GoldPrb::Pay()
{
    // The pile wears the coin skin on the side map too, though it pays in Universe there.
    const CurrencyType type = DatasaveManager::IsOnSideMap() ? CurrencyType::Universe : CurrencyType::Coin;
    Price* pop = PoolManager::Spawn(dummy);
    pop->SetPosition(Position());
    pop->Set(type);
    pop->Set(price);
    DataManager::Save->User()->IncreaseCurrency(type, price);
    DataManager::Save->User()->Save();
}

void GoldPrb::Bind(Binder& binder)
{
    TipPrb::Bind(binder);
    BIND(sa);
    BIND(dummy);
}

void TipEventPrb::Pay()
{
    MainGameScene::S()->Fix->Loot(CurrencyData(type, price), posTip, MainGameScene::S()->Main->IconEvent->TranIcon());
}

void TipEventPrb::Bind(Binder& binder)
{
    TipPrb::Bind(binder);
    BIND_REQUIRED(type);
}

REGISTER_COMPONENT(GoldPrb);
REGISTER_COMPONENT(TipEventPrb);
