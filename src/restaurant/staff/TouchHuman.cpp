#include "restaurant/staff/TouchHuman.h"

#include "core/behaviours/Effects.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "engine/input/FloorTouch.h"
#include "engine/markup/Binder.h"
#include "engine/navigation/NavMesh.h"
#include "platform/Log.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
/// How near the walking mesh a worker may be put back when it was picked up off it.
constexpr float rePositionReach = 0.5f;
constexpr float onTheMesh = 0.01f;
} // namespace

void TouchHuman::OnWake()
{
    select->onSelect.AddListener({this, &TouchHuman::OnSelect});
    dropable->onDrop.AddListener({this, &TouchHuman::OnDrop});
    dropable->onDropFailure.AddListener({this, &TouchHuman::OnDropFailure});
}

void TouchHuman::OnSelect()
{
    const UserSave* user = DataManager::Save->User();
    if (user->Zone == 0 && user->Level == 0)
        return;
    worker->Stop();
    worker->Highlight()->Enable(true);
    lean->EnableDrag(true);
    lean->EnableDropable(true);
    position = Position();
    Channels::S()->evtSelectHuman.Raise(worker);
    tick.RegisterTick({this, &TouchHuman::WatchForDrag});
}

void TouchHuman::WatchForDrag()
{
    if (Helper::SqrMagnitude(position, Position()) <= dragStartSqrDistance)
        return;
    tick.RemoveTick();
    Channels::S()->evtDragHuman.Raise(worker);
}

void TouchHuman::OnDrop(Node* target)
{
    if (target->tag == "Human")
        MergeInto(target->Get<Worker>());
    // The bin pays nothing: staff are free, so any price would be endless money.
    else if (target->tag == "Recycle")
        worker->ForceDestroy();
    EndDrag();
}

void TouchHuman::OnDropFailure()
{
    RePosition();
    EndDrag();
}

void TouchHuman::MergeInto(Worker* target)
{
    if (MainGameManager::S()->Human->CheckMaxLevel(worker->Save()->Level) == MergeType::None)
        return RePosition();
    if (!target)
        return;
    worker->ForceDestroy();
    target->Level()->Up();
    Channels::S()->evtMergeHumanSuccess.Raise(target);
}

// A worker picked up where the walking mesh does not reach would stand where no walk can start.
void TouchHuman::RePosition()
{
    SetPosition(position);
    const NavMesh& mesh = NavMesh::Current();
    if (mesh.Nearest(position, onTheMesh))
        return;
    Log::Info("RePosition");
    if (const std::optional<Vec2> walkable = mesh.Nearest(position, rePositionReach))
    {
        Log::Info("RePosition Success");
        SetPosition(*walkable);
    }
}

void TouchHuman::EndDrag()
{
    lean->EnableDropable(false);
    tick.RemoveTick();
    Channels::S()->evtDeselectHuman.Raise(worker);
}

void TouchHuman::Bind(Binder& binder)
{
    BIND(worker);
    BIND(lean);
    BIND(select);
    BIND(dropable);
}

void TouchHumanHandler::OnWake()
{
    Channels::S()->evtDragHuman.AddListener({this, &TouchHumanHandler::OnDragHuman});
    Channels::S()->evtDeselectHuman.AddListener({this, &TouchHumanHandler::OnDeselectHuman});
}

void TouchHumanHandler::OnDragHuman(Human* dragged)
{
    if (!IsActiveAndEnabled())
        return;
    const bool matches = worker != dragged && worker->Data()->Type == dragged->Data()->Type &&
                         worker->Save()->Level == dragged->Save()->Level;
    worker->Cl()->Enable(matches);
    if (worker != dragged)
        lean->EnableSelect(false);
    if (!matches)
    {
        // What the dragged one cannot merge with steps back.
        if (worker != dragged)
            Blur(true);
        return;
    }
    worker->Highlight()->Enable(true);
    lean->EnableDrop(true);
}

void TouchHumanHandler::OnDeselectHuman()
{
    lean->EnableDrop(false);
    lean->EnableDrag(false);
    lean->EnableSelect(true);
    worker->Cl()->Enable(true);
    worker->Highlight()->Enable(false);
    Blur(false);
    // One that has gone to the pool is left ready for its next life, but not woken.
    if (!IsActiveAndEnabled())
        return;
    worker->Resume();
    // A drag that ends while a lesson is up must not put out what the lesson lit.
    const int lesson = Tutorial::Current();
    if (((lesson == Tut::Merge || lesson == Tut::Season) && !Tutorial::IsComplete(lesson)) || worker->IsTeachingSkill())
        worker->Highlight()->Enable(true);
}

void TouchHumanHandler::Blur(bool faded)
{
    if (auto* figure = GetNode()->GetInChildren<BlurSprites>())
        faded ? figure->OnBlur() : figure->OffBlur();
}

void TouchHumanHandler::Bind(Binder& binder)
{
    BIND(worker);
    BIND(lean);
}

REGISTER_COMPONENT(TouchHuman);
REGISTER_COMPONENT(TouchHumanHandler);
