"""The design of every level. Run make_levels.py after a change, and keep each level's scene in step with its entry."""

from dataclasses import dataclass


@dataclass
class Design:
    zone: int
    level: int
    minutes: float  # that the model player takes; calibrate against `bistro-dev play`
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
    offline: float = 0.05  # level-ups of every station earned per minute away
    pace: float = 1.2  # of walking
    camera: float = 9.6
    station_y: tuple = ()  # where the camera goes for each station; 0 when the floor fits the screen


BOARDWALK = [
    Design(0, 0, minutes=3.5, top=20, stations="Pizza:2", crew="Staff:1", seats=1,
           upgrades="Seat+1 Staff+1 Pizza-30% Pizza*2",
           cost_growth=1.2, price_growth=1.08, tip=0, chests=0, camera=8.4),
    Design(0, 1, minutes=6, top=25, stations="Pizza:2 HotDog:2", crew="Staff:2", seats=2,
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
    Design(0, 5, minutes=18, top=50, stations="IceCream:3 Sandwich:2 Taco:2 Pizza:2 Shrimp:2",
           crew="Waiter:1 Chef:2", seats=3,
           upgrades="Seat+1 Waiter+1 IceCream*2 Car+1 Chef+1 Sandwich*2 Seat+2 Taco*2 Chef+1 Car+1 Waiter+1 Pizza*2"
                    " Table#0 Chef^1 Shrimp-30% Shrimp*3 All*2",
           chests=2, street="Customer NewCustomer Moto Boat", camera=13.3),
    Design(0, 6, minutes=22, top=75, stations="Soda:3 Pretzel:2 Donut:2 Taco:2 Burger:2 Shrimp:2",
           crew="Waiter:2 Chef:2", seats=4,
           upgrades="Car+1 Soda*3 Chef+1 Seat+2 Pretzel*3 Waiter+1 Donut*2 Car+1 Chef+1 Seat+2 Taco*2 Waiter^1"
                    " Burger-30% Chef+1 Burger*2 OutDoor#0 Chef^2 Shrimp-30% Shrimp*3 All*3",
           cost_growth=1.13, chests=3, street="Customer NewCustomer Taxi Police Bus", camera=13.3),
]

SIDE_MAPS = [
    Design(100, 0, minutes=240, top=75,
           stations="MoonCheese:2 RocketJuice:2 CraterCookie:2 StarCandy:2 OrbitBagel:2 CometPop:2 SpaceNoodles:2"
                    " GalaxyCupcake:2 MeteorChocolate:2 NebulaPunch:2 GlowMushroom:2 StardustCake:2",
           crew="Staff:2", seats=4,
           upgrades="Staff+1 MoonCheese*2 Staff+1 RocketJuice*2 Shuttle#0 Staff+1 All*2 StarCandy*2 Staff+1 Staff^1"
                    " CometPop*2 BigShuttle#1 Staff+1 All*2 NebulaPunch*2 Staff+1 StardustCake-30% All*2",
           step=20, cost_growth=1.16, chests=0, street="", station_y=(0,) * 6 + (-3,) * 3 + (-6,) * 3),
    # The last three are made at the spots of the three before them.
    Design(200, 0, minutes=240, top=75,
           stations="Egg:2 Milk:2 Wool:2 Honey:2 Carrot:2 Apple:2 Paddy:2 Corn:2 Tomato:2 Flour:1 Popcorn:1 Ketchup:1",
           crew="Staff:2", seats=2,
           upgrades="Seat+2 Staff+1 Egg*2 Staff+1 Milk*2 Seat+2 Staff+1 All*2 Honey*2 Staff+1 Staff^1 Apple*2 Seat+2"
                    " Staff+1 All*2 Popcorn*2 Staff+1 Ketchup-30% All*2",
           step=20, cost_growth=1.16, chests=0, street="", station_y=(0,) * 6 + (-3,) * 3 + (-6,) * 3),
]

LEVELS = BOARDWALK + SIDE_MAPS
