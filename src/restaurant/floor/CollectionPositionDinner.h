#pragma once

#include "platform/PerRun.h"
#include "restaurant/actors/Jobs.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/SpotCollection.h"

#include <deque>

/// The level's tables with the queue of their free seats, and its drive-through lane.
class CollectionPositionDinner : public SpotCollection<PositionDinner>, public PerRun<CollectionPositionDinner>
{
public:
    void Clear() { *this = {}; }
    /// Queues the open seats and lines up the lane.
    void Init();

    void AddBlankCustomers(PositionDinner* dinner);
    void AddBlankCustomers(const BlankCustomerData& blank) { blankCustomers.push_back(blank); }
    /// Takes the seat that has been free longest. There must be one.
    BlankCustomerData RemoveBlankCustomers();
    const std::deque<BlankCustomerData>& BlankCustomers() const { return blankCustomers; }

    /// One more seat: every table gets its first, in random order, before any gets its second.
    void Open();
    /// One more lane slot, from the exit backwards.
    void OpenCar();

    /// The open slot ahead, towards the exit.
    PositionDinnerOrder* NextOpen(const PositionDinnerOrder* current) const { return FindOpen(current, 1); }
    PositionDinnerOrder* BackOpen(const PositionDinnerOrder* current) const { return FindOpen(current, -1); }

    PositionDinner* FindTipCanReceive() const;

    /// Where in `Orders` new cars enter; -1 while no slot is open.
    int Order = -1;
    /// The `Index` of the slot from which cars leave; -1 while none is open.
    int Move = -1;
    /// The lane, by `Index`.
    std::vector<Ref<PositionDinnerOrder>> Orders;

private:
    void UpdateOrders();
    void FindLaneEnds();
    PositionDinnerOrder* FindOpen(const PositionDinnerOrder* current, int step) const;

    std::deque<BlankCustomerData> blankCustomers;
    /// The seat number that `Open` is working through.
    int row = 0;
    /// The most seats at one table.
    int max = 0;
};
