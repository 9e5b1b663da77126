/*
 * Keeps one pooled button per visitor, driven by the channel's events once the game has started.
 * Appearing adds a map entry and hiding removes it. An opened dish raises the price on the miner's
 * button by the same configured amount that VipManager adds to the miner himself.
 */
#include "progression/vip/UICollectionVip.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"
#include "progression/vip/UIButtonVip.h"
#include "progression/vip/Vip.h"

void UICollectionVip::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UICollectionVip::OnStartGame});
}

void UICollectionVip::OnStartGame()
{
    Channels::S()->evtAppearVip.AddListener({this, &UICollectionVip::SpawnVip});
    Channels::S()->evtHideVip.AddListener({this, &UICollectionVip::DeSpawnVip});
    Channels::S()->evtOpenDish.AddListener({this, &UICollectionVip::OnOpenDish});
}

Node* UICollectionVip::PosMiner() const
{
    return buttonMiner ? buttonMiner->GetNode() : nullptr;
}

void UICollectionVip::SpawnVip(Vip* vip)
{
    // Overwriting the map entry of a visitor who already has a button would leave that button on
    // screen with nothing to despawn it.
    DeSpawnVip(vip);
    UIButtonVip* button = PoolManager::Spawn(prb, content);
    items[vip] = button;
    button->Set(vip);
    if (vip->Data().Type != TypeVip::Miner)
        return;
    button->GetNode()->SetSiblingIndex(0);
    buttonMiner = button;
}

void UICollectionVip::DeSpawnVip(Vip* vip)
{
    // Extract yields an empty handle for an unknown visitor, so a repeated call does nothing.
    if (const auto entry = items.extract(vip))
        PoolManager::Despawn(entry.mapped());
}

void UICollectionVip::OnOpenDish()
{
    if (buttonMiner)
        buttonMiner->SetPrice(DataManager::Live->GameConfig.CurrencyMiner);
}

void UICollectionVip::Bind(Binder& binder)
{
    BIND(prb);
    BIND(content);
}

REGISTER_COMPONENT(UICollectionVip);
