#include "restaurant/staff/HandMerge.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/UITutorial.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/stations/UIUnlock.h"
#include "progression/stations/UIUpgrade.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/widgets/FloorBubbles.h"

void HandMerge::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &HandMerge::CheckMergeHand});
    Channels::S()->evtDeselectHuman.AddListener({this, &HandMerge::CheckMergeHand});
}

void HandMerge::HideHand()
{
    hand.Despawn();
    words.RemoveTick();
    PlaceWords(nullptr);
    // A lesson that began meanwhile has put up its own line.
    if (std::exchange(saysIt, false) && Tutorial::Current() == 0)
        Tutorial::UI()->HideText();
}

void HandMerge::PlaceWords(const Vec2* place)
{
    // Every level hides the hint as it starts, long before a lesson or the hint needs the overlay.
    auto* overlay = Tutorial::MadeUI();
    if (!overlay || !overlay->Line())
        return;
    Node* line = overlay->Line()->GetNode();
    if (!lessonPlace)
        lessonPlace = line->AnchoredPosition();
    line->SetAnchoredPosition(place ? *place : *lessonPlace);
}

void HandMerge::KeepWordsClear()
{
    if (Tutorial::Current() != 0)
        return PlaceWords(nullptr);
    // The words go with the hand, which a lesson's hand, another hint or a screen keeps out of sight. A station's
    // balloon hides no hand, but the words would stand over it.
    const MainGameScene* host = MainGameScene::S();
    const bool open = !hand || !hand->MayBeSeen() || (host->Upgrade && host->Upgrade->IsShown()) ||
                      (host->Unlock && host->Unlock->IsShown());
    const Text* line = Tutorial::UI()->Line();
    const Vec2* place = nullptr;
    if (!open && line)
    {
        for (const Vec2& at : wordsAt)
        {
            // Until it has its words, the line is measured as it stands; the next frame measures it again.
            PlaceWords(&at);
            const Rect box = line->GetNode()->WorldRect();
            const Vec2 letters = line->PreferredSize(line->GetNode()->Size().x);
            if (!FloorBubble::AnyWithin(
                    Rect::Around(box.Centre(), {std::min(box.Size().x, letters.x), std::min(box.Size().y, letters.y)})))
            {
                place = &at;
                break;
            }
        }
    }
    PlaceWords(place);
    if (place && !saysIt)
        Tutorial::ShowText("Tutorial/Drag to merge");
    else if (!place && saysIt)
        Tutorial::UI()->HideText();
    saysIt = place != nullptr;
}

void HandMerge::CheckMergeHand()
{
    HideHand();
    const UserSave* user = DataManager::Save->User();
    const bool due = (user->Zone != 0 || user->Level == 1) && Tutorial::IsComplete(Tut::Tip) &&
                     DataManager::Save->Human()->CountHandMerge <= DataManager::Live->GameConfig.CountHandMerge;
    if (due && !handle && DictionaryStaff::S()->FindSameLevel())
        handle = StartRoutine(this, ShowLater());
}

Routine HandMerge::ShowLater()
{
    co_await Seconds(DataManager::Live->GameConfig.TimeShowHandMerge);
    // The player may have merged the pair meanwhile.
    const auto pair = DictionaryStaff::S()->FindSameLevel();
    if (!pair)
        co_return;
    Node* start = pair->first->GetNode();
    hand = PoolManager::Spawn(handObj, start);
    hand->Aim(start, false);
    hand->Set(HandType::Move);
    hand->Move(pair->second->GetNode(), start, true);
    // A gliding hand alone reads as a tap: the hint line tells to drag one worker onto the other.
    words.RegisterTick({this, &HandMerge::KeepWordsClear});
    DataManager::Save->Human()->HandMerge();
    DataManager::Save->Human()->Save();
}

void HandMerge::Bind(Binder& binder)
{
    BIND(handObj);
    BIND_REQUIRED(wordsAt);
}

REGISTER_COMPONENT(HandMerge);
