/*
 * Ties the floor's lessons to the workers: it switches their touch off and on around lessons and
 * visitors, resets the staff to one, and starts the merge lesson at two. The switch is shared and
 * not counted, so the last call decides.
 */
#include "core/events/Channels.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/UITutorial.h"
#include "progression/vip/Vip.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
void SetWorkersTouchable(bool value)
{
    DictionaryWorker::S()->Collider(value);
}

bool HasLessonDue(const Vip* vip)
{
    const TypeVip kind = vip->Data().Type;
    return (kind == TypeVip::Zephyrix && !Tutorial::IsComplete(Tut::Zephyrix)) ||
           (kind == TypeVip::Miner && !Tutorial::IsComplete(Tut::Miner));
}
} // namespace

// While a lesson points at something on the floor, a passing worker must not catch the tap.
void HumanManager::RegisterTutorials()
{
    Tutorial::RegisterInit(Tut::Tip, {this, [] { SetWorkersTouchable(false); }});
    for (int lesson : {Tut::Tip, Tut::Zephyrix, Tut::Miner})
        Tutorial::RegisterComplete(lesson, {this, [] { SetWorkersTouchable(true); }});

    // The returned handler keeps its flag but checks the lesson when the visitor comes or goes. If
    // the lesson was completed in between, the handler for leaving does nothing, because
    // completion has already restored touch.
    const auto forVisitor = [](bool touchable) {
        return [touchable](Vip* vip) {
            if (HasLessonDue(vip))
                SetWorkersTouchable(touchable);
        };
    };
    Channels::S()->evtAppearVip.AddListener({this, forVisitor(false)});
    Channels::S()->evtHideVip.AddListener({this, forVisitor(true)});
}

void HumanManager::ResetStaff()
{
    // The old staff go first, so the new worker is the only one registered. Touch is switched off
    // last, because `Collider` reaches only workers registered at that moment.
    DictionaryStaff::S()->ForceDestroy();
    SpawnWorker(HumanType::Staff);
    SetWorkersTouchable(false);
}

void HumanManager::CheckTutorial7()
{
    // One worker has no partner, and with three or more the lesson is not offered from here.
    if (DictionaryStaff::S()->Count() != 2)
        return;
    Tutorial::RegisterInit(Tut::Merge, {this, &HumanManager::TutMergeHuman});
    Tutorial::Init(Tut::Merge);
}

void HumanManager::TutMergeHuman()
{
    // `ResetStaff` may have left the workers untouchable, and this lesson needs them dragged.
    SetWorkersTouchable(true);
    Vorn::Tutorial::UITutorial* overlay = Tutorial::UI();
    Staff* first = DictionaryStaff::S()->Get(0);
    overlay->WhenClear(first->GetNode(),
                       [overlay, from = Ref<Staff>(first), to = Ref<Staff>(DictionaryStaff::S()->Get(1))] {
                           if (!from || !to)
                               return;
                           overlay->ShowHand(false, HandType::Move, LockType::Black, false, from->GetNode(),
                                             from->GetNode(), to->GetNode());
                           overlay->RayCast(overlay->Hand()->GetNode());
                           from->Highlight()->Enable(true);
                           to->Highlight()->Enable(true);
                       });
    Tutorial::ShowText("Tutorial/Drag to merge");
}
