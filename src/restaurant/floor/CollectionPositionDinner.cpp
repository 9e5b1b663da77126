/*
 * Hands out table seats and drive-through slots, which share one collection and are told apart by
 * a cast. `Init` comes first: it finds the row limit for `Open` and fills the lane for `OpenCar`.
 * Seats leave the queue at the front and join it at the back.
 */
#include "restaurant/floor/CollectionPositionDinner.h"

#include "core/math/Helper.h"
#include "restaurant/tips/PositionTip.h"

namespace
{
PositionDinnerOrder* AsLaneSlot(PositionDinner* dinner)
{
    return dynamic_cast<PositionDinnerOrder*>(dinner);
}

int SeatCount(PositionDinner* dinner)
{
    // Zero seats keep a lane slot out of the candidates in `Open`.
    return AsLaneSlot(dinner) ? 0 : static_cast<int>(dinner->PosCustomers.size());
}
} // namespace

void CollectionPositionDinner::Init()
{
    for (PositionDinner* dinner : *this)
    {
        max = std::max(max, SeatCount(dinner));
        AddBlankCustomers(dinner);
    }
    UpdateOrders();
}

void CollectionPositionDinner::AddBlankCustomers(PositionDinner* dinner)
{
    if (!AsLaneSlot(dinner))
        for (Position* seat : dinner->GetBlankCustomer())
            blankCustomers.push_back({dinner, seat});
}

BlankCustomerData CollectionPositionDinner::RemoveBlankCustomers()
{
    // Copied before the pop destroys the element; `at` throws if the queue is empty.
    BlankCustomerData blank = blankCustomers.at(0);
    blankCustomers.pop_front();
    return blank;
}

void CollectionPositionDinner::Open()
{
    // `row` is kept between calls. With closed tables of 2 and 3 seats, calls one and two open a
    // first seat at each, three and four a second, and the fifth the last seat of the larger
    // table; later calls do nothing.
    for (; row <= max; ++row)
    {
        std::vector<PositionDinner*> candidates;
        for (PositionDinner* dinner : *this)
            if (row < SeatCount(dinner) && (dinner->Open ? !dinner->PosCustomers[row]->Open : row == 0))
                candidates.push_back(dinner);
        if (PositionDinner* dinner = Helper::RandomValue(candidates))
        {
            dinner->Open = dinner->PosCustomers[row]->Open = true;
            blankCustomers.push_back({dinner, dinner->PosCustomers[row]});
            return;
        }
    }
}

void CollectionPositionDinner::OpenCar()
{
    const auto closed = std::find_if(Orders.rbegin(), Orders.rend(), [](const auto& slot) { return !slot->Open; });
    if (closed == Orders.rend())
        return;
    (*closed)->Open = true;
    FindLaneEnds();
}

PositionDinner* CollectionPositionDinner::FindTipCanReceive() const
{
    return Find([](const PositionDinner* dinner) { return dinner->PosTip->CanReceive(); });
}

void CollectionPositionDinner::UpdateOrders()
{
    for (PositionDinner* dinner : *this)
        if (PositionDinnerOrder* slot = AsLaneSlot(dinner))
            Orders.emplace_back(slot);
    std::ranges::stable_sort(Orders, {}, [](const auto& slot) { return slot->Index; });
    FindLaneEnds();
}

void CollectionPositionDinner::FindLaneEnds()
{
    // `Order` is a place in the list but `Move` is an `Index`: slots 10, 11 and 12 with the first
    // closed give 1 and 12.
    Order = Move = -1;
    for (int at = 0; at < std::ssize(Orders); ++at)
    {
        if (!Orders[at]->Open)
            continue;
        if (Order == -1)
            Order = at;
        Move = Orders[at]->Index;
    }
}

PositionDinnerOrder* CollectionPositionDinner::FindOpen(const PositionDinnerOrder* current, int step) const
{
    // A slot that is not in the lane counts as past the end: forwards there is nothing, backwards
    // the last open slot.
    const auto from = std::find(Orders.begin(), Orders.end(), current) - Orders.begin();
    for (auto at = from + step; at >= 0 && at < std::ssize(Orders); at += step)
        if (Orders[at]->Open)
            return Orders[at];
    return nullptr;
}
