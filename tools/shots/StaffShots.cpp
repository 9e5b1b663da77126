/*
 * Stages staff, tips and street passers-by in a started level and pictures each state. The Staff
 * scene runs as one chain: tips are filled and opened, a worker is dragged through queued input,
 * popups are shown, and last one worker is dropped on another. Input is queued first and acted on
 * while the game runs on, so waits and snaps stand between the queued steps.
 */
#include "shots/Shots.h"

#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/input/Input.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/staff/UICondition.h"
#include "restaurant/staff/UIUnlockHuman.h"
#include "restaurant/street/OutSide.h"
#include "restaurant/tips/PositionTip.h"
#include "script/Screen.h"
#include "script/Staging.h"

SHOTS(Staff)
{
    game.StartAt("Zone0_1");
    DataManager::Save->Human()->IncreaseSlot(HumanType::Staff, 2);
    game.Wait(8);
    // `at` throws if fewer than two tips are found, which stops the scene here.
    const std::vector<Node*> spots = Screen::FindAll("PositionTip");
    spots.at(0)->Get<PositionTip>()->AddGold(1250);
    spots.at(1)->Get<PositionTip>()->AddTipEvent(3, CurrencyType::Ticket);
    game.Tap("btnStaff");
    game.Snap("GiftBoxAndTips", 0.8);
    game.Tap("GoldPrb");
    game.Tap("GiftBox");
    game.Snap("GiftBoxOpening", 0.2);

    // One of another level, which fades while the drag goes on, for the dragged one cannot merge with it.
    DictionaryStaff::S()->Get(1)->SetLevel(2);
    Staff* worker = DictionaryStaff::S()->Get(2);
    const Vec2 aside{700, 450};
    Input::S()->QueueDown(game.Reach(worker->GetNode()).value());
    Input::S()->QueueMove(aside);
    game.Snap("Dragging");
    Input::S()->QueueUp(aside);
    game.Frames(2);

    worker->SetLevel(3);
    MainGameScene::S()->Show<UIUnlockHuman>(worker);
    game.Snap("UIUnlockHuman");
    game.Back();
    MainGameManager::S()->Human->CheckMaxLevel(3);
    game.Snap("UICondition");
    game.Back();
    MainGameScene::S()->Show<UICondition>(ConditionMergeHumanData{.Level = 3});
    game.Snap("UIConditionRenovate");
    game.Back();

    // The one that takes a merge lights up.
    Staging::OpenStations(0);
    Staff* merged = DictionaryStaff::S()->Get(0);
    Staff* target = DictionaryStaff::S()->Get(1);
    // Both get the same level, since workers of different levels do not merge; one of them was set
    // to 2 for the earlier drag.
    merged->SetLevel(1);
    target->SetLevel(1);
    // Read before the press, so the drop goes to where the target stood before the drag began.
    const Vec2 onto = game.Reach(target->GetNode()).value();
    Input::S()->QueueDown(game.Reach(merged->GetNode()).value());
    Input::S()->QueueMove(aside);
    game.Wait(0.3);
    Input::S()->QueueMove(onto);
    game.Wait(0.1);
    Input::S()->QueueUp(onto);
    game.Snap("Merged", 0.04);
}

SHOTS(Street)
{
    game.StartAt("Zone0_1");
    using enum OutSideType;
    int place = 0;
    for (OutSideType kind : {Taxi, Bus, Police, Moto, Customer, NewCustomer, Boat})
    {
        OutSide* passer = PoolManager::Spawn(ResourceManager::S()->LoadOutSide(kind));
        const int row = place / 2;
        // Two columns, at x -2.8 and 1.7, with rows 2.1 apart: place 3 is column 1 of row 1, at
        // (1.7, 4.9).
        passer->SetPosition({place % 2 * 4.5f - 2.8f, 7 - static_cast<float>(row) * 2.1f});
        // Needs the position set just above, as the point passed lies 20 to the right of it.
        passer->Set(passer->Position() + Vec2{20, 0});
        ++place;
    }
    game.Snap("PassersBy", 0.1);
}
