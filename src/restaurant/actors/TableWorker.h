#pragma once

#include "restaurant/actors/Jobs.h"
#include "restaurant/actors/Worker.h"

/// What waiters and all-round staff both do at a table: take an order, and serve a dish.
class TableWorker : public Worker
{
protected:
    using Worker::Worker;

    /// Walks to the guest and runs its order bar.
    void TakeOrder(ICustomer* guest);
    /// It has reached the table.
    virtual void WaitTakeOrder();
    /// The bar is full.
    virtual void TakeOrderComplete();
    void HandBackOrder();

    /// Walks the dish in its hands to the guest, who pays.
    void Serve(ICustomer* guest);
    /// Throws the dish the rest of the way; the guest pays when it lands.
    void HandBackDish();
    void ServeAtOnce();

    Ref<ICustomer> customer;

private:
    void TakeOrderCustomer();
    void BringComplete();
    void Deliver(bool showPayment);

    BringCustomerData bringCustomer;
};
