/*
 * Declares a worker whose status tells which of its job records counts at the moment; the public
 * calls start, break off or finish a job, and the private ones are the steps between.
 */
#pragma once

#include "restaurant/actors/Jobs.h"
#include "restaurant/actors/Worker.h"

NAMED_ENUM(ChefStatus, None = -1, StartCooking, MoveToCookCooking, Cooking, CookingComplete, MoveToCookBring,
           MoveToCounter);

struct ChefData
{
    ChefStatus Status = ChefStatus::None;
};

/// Cooks one portion at a time and carries it to a counter.
class Chef : public Worker, public IChef
{
public:
    Chef() : Worker(HumanType::Chef) {}

    // The leading colons are needed because this method's name hides the type inside the class.
    const ::ChefData* ChefData() const { return &chefData; }

    using Worker::Set;
    void Set(const InitHumanData& init = {}) override;
    void ForceDestroy() override;
    void Free() override;
    void Interrupt() override;
    bool ForceComplete() override;

    Node* GetTransform() const override { return GetNode(); }
    void StartCooking(const WaitCookingCookData& job) override;
    void StartBring(const BringChefData& job) override;

private:
    void SetStatus(ChefStatus status);
    void Cooking();
    void MoveToCookCookingComplete();
    void WaitCooking();
    void FinishCooking();
    void CookingComplete();
    void MoveToCookBringComplete();
    void MoveToCounter();
    void MoveToCounterComplete();

    ::ChefData chefData;
    // Filled by StartCooking and emptied by FinishCooking; to be read only from StartCooking to
    // Cooking.
    WaitCookingCookData waitCooking;
    // Filled by StartBring and emptied on arrival; Interrupt reads it during both walks.
    BringChefData bringChef;
    /// The dish that it has cooked and not yet brought.
    std::shared_ptr<CookingCompleteData> cookingComplete;
};
