#pragma once

#include "platform/Enum.h"

/// Everything a station can make. Saves hold the numbers; tables, pictures and terms use the names.
// clang-format off
NAMED_ENUM(DishType,
    Pizza = 0, Soda, HotDog, Burger, Fries, IceCream, Donut, Sandwich, Taco, Shrimp, Pretzel,
    Espresso = 11, Spaghetti, Salad, Croissant, Pita, Gelato, Olives, Paella, Falafel, Oyster, Custard,
    BubbleTea = 22, Dumpling, Ramen, Skewer, Sushi, Mooncake, Curry, Dango, Bento, ShavedIce,
    GreenTea = 32, RiceBall, Stew, Fondue, Pancakes, Waffle, SweetPotato, Pie, Steak, Shortcake,
    MoonCheese = 1000, RocketJuice, CraterCookie, StarCandy, OrbitBagel, CometPop, SpaceNoodles, GalaxyCupcake,
    MeteorChocolate, NebulaPunch, GlowMushroom, StardustCake,
    Egg = 2000, Milk, Wool, Honey, Carrot, Apple, Paddy, Corn, Tomato, Flour, Popcorn, Ketchup);
// clang-format on
