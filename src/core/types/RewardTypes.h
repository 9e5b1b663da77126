#pragma once

#include "platform/Enum.h"

/// `Universe` is the money of the side map in play, `Point` that of the point-shop event.
NAMED_ENUM(CurrencyType, Coin, Diamond, Point, Universe, Ticket, Piggy, Sock);
NAMED_ENUM(KeyType, Silver, Golden, Season);
NAMED_ENUM(ChestType, None = -1, Wooden, Silver, Golden, Season);
NAMED_ENUM(Rarity, Common, Magic, Rare, Epic, Legendary);
NAMED_ENUM(LootType, Currency, Chest, Equipment, Special, Key);
