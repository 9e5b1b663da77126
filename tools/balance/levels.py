"""The design of every level. Run make_levels.py after a change, and keep each level's scene in step with its entry."""

from dataclasses import dataclass
from functools import partial


@dataclass
class Design:
    zone: int
    level: int
    minutes: float  # that the bot should take; calibrate.py makes it so
    top: int  # every station's top level
    stations: str  # Dish:cooking spots, in the order they open
    crew: str  # the workers placed in the scene
    seats: int  # open at the start
    # Cheapest first. Saves know an upgrade by its position, so never reorder those of a released level.
    #   Pizza*2, All*2  profit        Pizza-25%  cooking time        Chef^1  recruits start at that level
    #   Staff+1, Seat+2, Car+1  more of them        Table#0  shows that entry of the scene's `opens`
    upgrades: str
    street: str = "Customer"
    price: int = 5  # of the first dish; also the starting money, which just opens its station
    step: float = 8  # from one dish's price to the next
    cost_growth: float = 1.15
    price_growth: float = 1.06
    merge: int = 4  # the highest worker level, reached one step per station
    tip: float = 0.1
    chests: int = 1
    diamonds: int = 2  # for a station's top level
    offline: float = 0.5  # level-ups of every station earned per minute away
    pace: float = 1.2  # of walking
    camera: float = 9.6
    station_y: tuple = ()  # where the camera goes for each station; 0 when the floor fits the screen

    @property
    def scene(self):
        return f"Zone{self.zone}_{self.level}"


BOARDWALK = [
    Design(0, 0, minutes=3.7, top=20, stations="Pizza:2", crew="Staff:1", seats=1,
           upgrades="Seat+1 Staff+1 Pizza-30% Pizza*2",
           cost_growth=1.2, price_growth=1.08, tip=0, chests=0, camera=8.4),
    Design(0, 1, minutes=6.5, top=25, stations="Pizza:2 HotDog:2", crew="Staff:2", seats=2,
           upgrades="Seat+1 Staff+1 Pizza*2 Seat+1 HotDog-25% Staff+1 HotDog*2",
           cost_growth=1.18, tip=0.15, street="Customer Moto"),
    Design(0, 2, minutes=9, top=25, stations="Soda:2 Fries:2 Burger:2", crew="Waiter:1 Chef:1", seats=2,
           upgrades="Seat+1 Chef+1 Soda*2 Seat+1 Waiter+1 Fries*2 Chef+1 Seat+2 Burger-25% Burger*2",
           cost_growth=1.18, street="Customer Moto Taxi", camera=11),
    Design(0, 3, minutes=12, top=50, stations="IceCream:3 Donut:2 Pretzel:2", crew="Staff:2", seats=2,
           upgrades="Seat+2 Staff+1 IceCream*2 Staff+1 Donut-25% Seat+2 Donut*2 Staff+1 Staff^1 Pretzel*2 All*2",
           street="Customer NewCustomer Boat", camera=11),
    Design(0, 4, minutes=15, top=50, stations="Soda:3 Fries:2 HotDog:2 Burger:2", crew="Waiter:1 Chef:1", seats=2,
           upgrades="Seat+2 Chef+1 Soda*2 Car+1 Waiter+1 Fries*2 Chef+1 Seat+2 HotDog*2 Car+1 Chef+1 Burger-30%"
                    " Burger*3 All*2",
           chests=2, street="Customer Taxi Bus", camera=12.5),
    Design(0, 5, minutes=17, top=50, stations="IceCream:3 Sandwich:2 Taco:2 Pizza:2 Shrimp:2",
           crew="Waiter:1 Chef:2", seats=3,
           upgrades="Seat+1 Waiter+1 IceCream*2 Car+1 Chef+1 Sandwich*2 Seat+2 Taco*2 Chef+1 Car+1 Waiter+1 Pizza*2"
                    " Table#0 Chef^1 Shrimp-30% Shrimp*3 All*2",
           chests=2, street="Customer NewCustomer Moto Boat", camera=13.3),
    Design(0, 6, minutes=20, top=75, stations="Soda:3 Pretzel:2 Donut:2 Taco:2 Burger:2 Shrimp:2",
           crew="Waiter:2 Chef:2", seats=4,
           upgrades="Car+1 Soda*3 Chef+1 Seat+2 Pretzel*3 Waiter+1 Donut*2 Car+1 Chef+1 Seat+2 Taco*2 Waiter^1"
                    " Burger-30% Chef+1 Burger*2 OutDoor#0 Chef^2 Shrimp-30% Shrimp*3 All*3",
           cost_growth=1.13, chests=3, street="Customer NewCustomer Taxi Police Bus", camera=13.3),
]

# From here on a level's dishes lie further apart in price, and its stations go higher.
piazza = partial(Design, 1, price=20, step=12, top=75, cost_growth=1.13, chests=2, diamonds=3, pace=1.3)
PIAZZA = [
    piazza(0, minutes=18, stations="Espresso:3 Croissant:2", crew="Staff:2", seats=2,
           upgrades="Seat+1 Staff+1 Espresso*2 Seat+1 Croissant-25% Staff+1 Croissant*2 Staff^1 Espresso*3 All*2",
           street="Customer Moto"),
    piazza(1, minutes=19, stations="Salad:2 Spaghetti:3 Pita:2", crew="Staff:2", seats=2,
           upgrades="Seat+1 Staff+1 Salad*2 Seat+2 Staff+1 Spaghetti-25% Spaghetti*2 Staff^1 Staff+1 Pita*3 All*2",
           street="Customer NewCustomer", camera=11),
    piazza(2, minutes=21, stations="Espresso:2 Gelato:2 Croissant:2 Custard:2", crew="Waiter:1 Chef:2", seats=3,
           upgrades="Waiter+1 Espresso*2 Seat+1 Chef+1 Gelato*2 Seat+2 Chef+1 Croissant*2 Chef^1 Waiter+1"
                    " Custard-30% Custard*3 All*2",
           street="Customer Moto Taxi", camera=12.5),
    piazza(3, minutes=22, stations="Olives:3 Salad:2 Falafel:2 Oyster:3", crew="Staff:3", seats=3,
           upgrades="Seat+1 Olives*2 Staff+1 Seat+1 Salad*2 Staff+1 OutDoor#0 Falafel*2 Staff^1 Staff+1 Oyster-30%"
                    " Oyster*3 All*2",
           street="Customer NewCustomer Boat", camera=12.5),
    piazza(4, minutes=24, stations="Gelato:3 Espresso:2 Pita:2 Falafel:2 Custard:2", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Car+1 Gelato*2 Chef+1 Seat+1 Espresso*2 Waiter+1 Car+1 Pita*2 Chef+1 Seat+2 Falafel*2 Chef^1"
                    " Custard-25% Custard*3 All*2",
           street="Customer Moto Bus Police", camera=13.3),
    piazza(5, minutes=26, stations="Olives:3 Salad:2 Pita:2 Spaghetti:2 Paella:2", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Seat+1 Olives*2 Chef+1 Seat+2 Salad*2 Waiter+1 Pita*2 Chef+1 BigTable#0 Spaghetti*2 Waiter^1"
                    " Chef+1 Paella-30% Paella*3 All*2",
           chests=3, street="Customer NewCustomer Taxi", camera=13.3),
    piazza(6, minutes=28, stations="Espresso:2 Gelato:2 Spaghetti:2 Custard:2 Oyster:2 Paella:3",
           crew="Waiter:2 Chef:2", seats=4,
           upgrades="Espresso*3 Chef+1 Seat+2 Gelato*2 Waiter+1 Spaghetti*2 Chef+1 Table#0 Custard*2 Waiter^1 Chef+1"
                    " OutDoor#1 Oyster*2 Waiter+1 Chef^2 Paella-30% Paella*3 All*3",
           chests=3, street="Customer NewCustomer Boat", camera=14.2),
]

market = partial(Design, 2, price=500, step=16, top=100, cost_growth=1.12, chests=3, diamonds=4, pace=1.4)
NIGHT_MARKET = [
    market(0, minutes=23, stations="BubbleTea:2 Dango:2 Skewer:2", crew="Staff:2", seats=2,
           upgrades="Seat+1 Staff+1 BubbleTea*2 Seat+1 Staff+1 Dango*2 Staff^1 Skewer-25% Skewer*3 All*2",
           street="Customer NewCustomer", camera=11),
    market(1, minutes=25, stations="ShavedIce:2 Dumpling:3 Curry:3", crew="Waiter:1 Chef:2", seats=3,
           upgrades="Waiter+1 ShavedIce*2 Seat+1 Chef+1 Dumpling-25% Dumpling*2 Seat+1 Chef+1 Chef^1 Curry*3 All*2",
           street="Customer Moto", camera=11.6),
    market(2, minutes=26, stations="BubbleTea:2 Dumpling:2 Skewer:2 Ramen:3", crew="Staff:3", seats=3,
           upgrades="Seat+1 BubbleTea*2 Staff+1 Dumpling*2 Seat+2 Staff+1 Skewer*2 Staff^1 Staff+1 Ramen-30% Ramen*3"
                    " All*2",
           street="Customer Moto Taxi Police", camera=12),
    market(3, minutes=28, stations="Dango:2 ShavedIce:2 Bento:2 Sushi:3", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Seat+1 Dango*2 Chef+1 ShavedIce*2 Seat+2 Waiter+1 Bento*2 Chef+1 OutDoor#0 Chef^1 Sushi-30%"
                    " Sushi*3 All*2",
           street="Customer NewCustomer Boat", camera=13.3),
    market(4, minutes=30, stations="BubbleTea:3 Skewer:2 Dumpling:2 Curry:2 Ramen:2", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Car+1 BubbleTea*2 Chef+1 Seat+1 Skewer*3 Waiter+1 Car+1 Dumpling*2 Chef+1 Seat+2 Curry*2"
                    " Waiter+1 Chef^1 Ramen-30% Ramen*3 All*2",
           street="Customer Moto Taxi Bus", camera=13.3),
    market(5, minutes=32, stations="ShavedIce:2 Dango:2 Curry:2 Sushi:2 Mooncake:3", crew="Staff:3", seats=4,
           upgrades="Staff+1 ShavedIce*2 Seat+2 Dango*2 Staff+1 Curry*2 Staff+1 BigTable#0 Sushi*2 Staff^1 Staff+1"
                    " Mooncake-30% Mooncake*3 Staff^2 All*2",
           street="Customer NewCustomer Boat", camera=13.3),
    market(6, minutes=35, stations="BubbleTea:2 Dumpling:2 Mooncake:2 Ramen:2 Sushi:2 Bento:2",
           crew="Waiter:2 Chef:3", seats=4,
           upgrades="Car+1 BubbleTea*3 Waiter+1 Seat+2 Dumpling*2 Chef+1 Car+1 Mooncake*2 Seat+2 Chef+1 Ramen*2"
                    " Waiter^1 BigTable#0 Waiter+1 Sushi*2 Chef^2 Bento-30% Bento*3 All*3",
           chests=4, street="Customer NewCustomer Taxi Police", camera=14.2),
]

alpine = partial(Design, 3, price=20000, step=24, top=150, cost_growth=1.1, chests=3, diamonds=5, pace=1.5)
ALPINE = [
    alpine(0, minutes=29, stations="GreenTea:2 SweetPotato:2 Waffle:2", crew="Staff:2", seats=2,
           upgrades="Seat+1 Staff+1 GreenTea*2 Seat+2 Staff+1 SweetPotato*2 Staff^1 Staff+1 Waffle-25% Waffle*3 All*2",
           camera=11),
    alpine(1, minutes=31, stations="GreenTea:2 RiceBall:3 Pancakes:2 Stew:2", crew="Staff:3", seats=3,
           upgrades="Seat+1 GreenTea*2 Staff+1 RiceBall*2 Seat+1 Staff+1 Pancakes*2 Staff^1 Staff+1 Stew-30% Stew*3"
                    " All*2",
           street="Customer NewCustomer Bus", camera=12),
    alpine(2, minutes=33, stations="SweetPotato:2 RiceBall:2 Pie:2 Stew:3", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Seat+1 SweetPotato*2 Chef+1 RiceBall*2 Seat+2 Waiter+1 Pie*2 Chef+1 Chef^1 Stew-30% Stew*3 All*2",
           street="Customer NewCustomer", camera=12.5),
    alpine(3, minutes=35, stations="GreenTea:2 Waffle:2 Shortcake:2 Stew:2 Fondue:3", crew="Staff:3", seats=4,
           upgrades="Staff+1 GreenTea*2 Seat+2 Waffle*2 Staff+1 Shortcake*2 OutDoor#0 Staff+1 Stew*2 Staff^1 Staff+1"
                    " Fondue-30% Fondue*3 All*2",
           street="Customer NewCustomer", camera=13.3),
    alpine(4, minutes=37, stations="GreenTea:2 Pancakes:3 Waffle:2 Pie:2 Steak:2", crew="Waiter:2 Chef:2", seats=3,
           upgrades="Car+1 GreenTea*2 Chef+1 Seat+2 Pancakes*3 Waiter+1 Car+1 Waffle*2 Chef+1 Seat+1 Pie*2 Chef^1"
                    " Chef+1 Steak-30% Steak*3 All*2",
           chests=4, street="Customer Taxi Bus Police", camera=13.3),
    alpine(5, minutes=40, stations="SweetPotato:2 RiceBall:2 Pancakes:2 Shortcake:2 Fondue:2 Pie:2",
           crew="Waiter:2 Chef:3", seats=4,
           upgrades="SweetPotato*3 Waiter+1 Seat+2 RiceBall*2 Chef+1 Pancakes*2 Table#0 Chef+1 Shortcake*2 Waiter^1"
                    " Waiter+1 Fondue*2 Chef^2 Pie-30% Pie*3 All*3",
           chests=4, street="Customer NewCustomer Taxi", camera=14.2),
    alpine(6, minutes=43, stations="GreenTea:2 Waffle:2 Shortcake:2 Stew:2 Pie:2 Fondue:2 Steak:3",
           crew="Waiter:3 Chef:3", seats=4,
           upgrades="Car+1 GreenTea*3 Seat+2 Waffle*2 Chef+1 Car+1 Shortcake*2 Waiter+1 Seat+2 Stew*2 Chef+1"
                    " BigTable#0 Pie*2 Waiter^1 Chef+1 OutDoor#1 Fondue*2 Chef^2 Steak-30% Steak*3 All*3",
           chests=5, street="Customer NewCustomer", camera=15.4),
]

SIDE_MAPS = [
    Design(100, 0, minutes=240, top=75,
           stations="MoonCheese:2 RocketJuice:2 CraterCookie:2 StarCandy:2 OrbitBagel:2 CometPop:2 SpaceNoodles:2"
                    " GalaxyCupcake:2 MeteorChocolate:2 NebulaPunch:2 GlowMushroom:2 StardustCake:2",
           crew="Staff:2", seats=4,
           upgrades="Staff+1 MoonCheese*2 Staff+1 RocketJuice*2 Shuttle#0 Staff+1 All*2 StarCandy*2 Staff+1 Staff^1"
                    " CometPop*2 BigShuttle#1 Staff+1 All*2 NebulaPunch*2 Staff+1 StardustCake-30% All*2",
           step=20, cost_growth=1.16, chests=0, street="", camera=14.2,
           station_y=(0,) * 6 + (-3,) * 3 + (-6,) * 3),
    # The last three are made at the spots of the three before them.
    Design(200, 0, minutes=240, top=75,
           stations="Egg:2 Milk:2 Wool:2 Honey:2 Carrot:2 Apple:2 Paddy:2 Corn:2 Tomato:2 Flour:1 Popcorn:1 Ketchup:1",
           crew="Staff:2", seats=2,
           upgrades="Seat+2 Staff+1 Egg*2 Staff+1 Milk*2 Seat+2 Staff+1 All*2 Honey*2 Staff+1 Staff^1 Apple*2 Seat+2"
                    " Staff+1 All*2 Popcorn*2 Staff+1 Ketchup-30% All*2",
           step=20, cost_growth=1.16, chests=0, street="", camera=14.2,
           station_y=(0,) * 6 + (-3,) * 3 + (-6,) * 3),
]

CAMPAIGN = BOARDWALK + PIAZZA + NIGHT_MARKET + ALPINE
LEVELS = CAMPAIGN + SIDE_MAPS
