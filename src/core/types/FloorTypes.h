#pragma once

#include "platform/Enum.h"

/// `Staff` are the all-rounders who take an order, cook it and serve it.
NAMED_ENUM(HumanType, Waiter, Chef, Staff, Customer, Car);
NAMED_ENUM(TypeVip, Zephyrix, Miner, Santa, LottoVip, Jewelry);
/// The moments at which an actor may show a chat bubble.
NAMED_ENUM(ChatType, StartTakeOrder, MoveToCook, Cooking, CustomerMoveToDinner, CustomerMoveToDoor, Bring);
/// The traffic that passes the restaurant.
NAMED_ENUM(OutSideType, Taxi, Bus, Police, Moto, Customer, NewCustomer, Boat);
