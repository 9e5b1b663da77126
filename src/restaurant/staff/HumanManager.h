#pragma once

#include "platform/OrderedMap.h"
#include "restaurant/actors/HumanData.h"
#include "restaurant/staff/MergeCap.h"
#include "restaurant/staff/SpawnHumanData.h"

class Car;
class Customer;
class GiftBox;
class Worker;

/// Makes the level's actors and gift boxes, brings back the saved staff, and keeps the rules of hiring and merging.
/// Under it lies a `SpawnHumanData` for each kind; the workers among its children are the staff of the first visit.
class HumanManager : public Component
{
public:
    /// Without `init` the actor takes a new identity.
    Worker* SpawnWorker(HumanType type, const InitHumanData& init = {});
    Customer* SpawnCustomer(const InitHumanData& init = {});
    Car* SpawnCar(const InitHumanData& init = {});
    /// The caller counts the box in the roster.
    GiftBox* SpawBox(HumanType type);
    /// A new worker, for the caller to turn into the helper.
    Worker* Helper();

    Node* GetIndexSpawn(HumanType type, int index) const;
    Node* GetOrderSpawn(HumanType type) const;
    Node* GetRandomSpawn(HumanType type) const;
    /// One in view, if there is any.
    Node* GetVisibleSpawn(HumanType type) const;
    Node* GetNearestSpawn(HumanType type, Vec2 position) const;
    Node* GetFurthestSpawn(HumanType type, Vec2 position) const;
    /// A few steps from `start`, within the area of that kind of worker.
    Vec2 GetRandomWalk(Vec2 start, HumanType type) const;

    /// A gift box for a kind that has a free slot, or a toast.
    void BuyHuman();
    /// A refusal is announced on `evtMergeHumanSuccessMax`.
    MergeType CheckMaxLevel(int level);
    void UseSpecial(int id);
    void RemoveSpecial(int id);
    /// Claims one of the level's chat bubbles; `evtHideChat` gives it back.
    bool CheckCountChat();
    /// Between `evtDragHuman` and `evtDeselectHuman`.
    bool IsDragging() const { return dragging; }

    void CheckTutorial7();

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    /// The toast for a hire that finds the team full.
    std::string_view FullTeamAdvice() const;

    SpawnHumanData* SpawnOf(HumanType type) const { return dicSpawn.At(type); }
    Human* iSpawnHuman(Node* point, HumanType type, const InitHumanData& init);

    void OnStartGame();
    std::vector<Ref<Human>> PlacedStaff() const;
    void HirePlacedStaff();
    void RestoreStaff();

    void SetDragging(bool value);
    void OnDeselectHuman();
    void OnMergeHumanSuccess();

    void RegisterTutorials();
    void ResetStaff();
    void TutMergeHuman();

    Prefab<GiftBox> giftBoxFr;
    OrderedMap<HumanType, Ref<SpawnHumanData>> dicSpawn;
    MergeCap cap;
    int countChat = 0;
    bool dragging = false;
};
