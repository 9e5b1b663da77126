#!/usr/bin/env python3
"""Writes the level tables (Zone, Order, MaxOrder, Upgrade, TitleUpgrade) from the designs in levels.py.

A design gives a level's shape and how long it should take. Its costs are first laid out in proportion to one another,
then all scaled by the one factor that makes a model player, who always buys the cheapest thing, take that long.
Where the real game is quicker or slower than the model, calibrate.py has left a correction in corrections.json.
"""

import csv
import json
import re
from collections import Counter, namedtuple
from pathlib import Path

from levels import LEVELS

ROOT = Path(__file__).resolve().parents[2]
CORRECTIONS = ROOT / "tools/balance/corrections.json"
WORKERS = ("Waiter", "Chef", "Staff")
MILESTONES = (10, 25, 50, 75, 100, 150, 200, 250, 300)
MILESTONE_PROFIT = 2
UNLOCK_IN_LEVEL_UPS = 10
WALK_SECONDS = 9  # of a worker's time per portion, besides the cooking
RENOVATE_SECONDS = 20  # of the finished restaurant's income

Station = namedtuple("Station", "dish spots price time")
Upgrade = namedtuple("Upgrade", "type desc value")


def read_dish_ids():
    members = re.search(r"NAMED_ENUM\(DishType,(.*?)\)", (ROOT / "src/core/types/DishType.h").read_text(), re.S)[1]
    ids, number = {}, -1
    for name, value in re.findall(r"(\w+)(?: = (\d+))?", members):
        ids[name] = number = int(value) if value else number + 1
    return ids


DISH_IDS = read_dish_ids()


def counts(text):
    return {name: int(count) for name, count in (word.split(":") for word in text.split())}


def parse_upgrade(word):
    target, sign, value = re.fullmatch(r"([A-Za-z]+)([-+*^#])(\d+)%?", word).groups()
    kind = {"*": "Profit", "-": "CookingTime", "+": "Human", "^": "Recruit", "#": "Open"}[sign]
    if target == "All":
        return Upgrade("AllProfit", "", int(value))
    return Upgrade(kind, "Customer" if target == "Seat" else target, int(value))


def nice(amount):
    """Two significant digits, and whole."""
    return max(1, round(float(f"{amount:.2g}")))


class Level:
    def __init__(self, design, correction):
        self.design = design
        self.key = {"Zone": design.zone, "Level": design.level}
        self.stations = [
            Station(dish, spots, design.price * design.step**i, min(3 + i, 8))
            for i, (dish, spots) in enumerate(counts(design.stations).items())
        ]
        self.upgrades = [parse_upgrade(word) for word in design.upgrades.split()]
        self.milestones = [level for level in MILESTONES if level < design.top] + [design.top]
        seconds, self.final_income = self.play()
        self.scale = correction * (design.minutes * 60 - RENOVATE_SECONDS) / seconds

    def level_up_cost(self, station, level):
        return station.price * self.design.cost_growth**level

    def upgrade_cost(self, index):
        """Evenly spread, by ratio, from the first level-ups to the last."""
        first = 3 * self.level_up_cost(self.stations[0], 0)
        last = 2 * self.level_up_cost(self.stations[-1], self.design.top)
        return first * (last / first) ** (index / (len(self.upgrades) - 1))

    def people(self, bought):
        people = Counter(counts(self.design.crew), Customer=self.design.seats)
        for upgrade in bought:
            if upgrade.type == "Human":
                people[upgrade.desc] += upgrade.value
        return people

    def income(self, levels, bought):
        """Coins a second, with the open stations at those levels."""
        prices, seconds = 0, 0
        for station, level in levels.items():
            price, time = station.price * self.design.price_growth**level, station.time
            price *= MILESTONE_PROFIT ** sum(level >= milestone for milestone in self.milestones)
            for upgrade in bought:
                if upgrade.type == "AllProfit" or upgrade[:2] == ("Profit", station.dish):
                    price *= upgrade.value
                elif upgrade[:2] == ("CookingTime", station.dish):
                    time *= 1 - upgrade.value / 100
            prices += price
            seconds += time + WALK_SECONDS
        people = self.people(bought)
        busy = min(sum(people[kind] for kind in WORKERS), people["Customer"] + people["Car"])
        return busy * prices / seconds

    def play(self):
        """The seconds that buying everything takes at unscaled costs, and the income then."""
        purchases = [(self.upgrade_cost(i), upgrade) for i, upgrade in enumerate(self.upgrades)]
        for station in self.stations:
            unlock = 0 if station is self.stations[0] else UNLOCK_IN_LEVEL_UPS * station.price
            purchases += [(unlock, station)] * (unlock > 0)
            purchases += [(self.level_up_cost(station, n), station, unlock) for n in range(self.design.top)]
        # A station's level-ups wait for its unlock.
        purchases.sort(key=lambda purchase: max((purchase[0], *purchase[2:])))

        levels, bought, seconds = {self.stations[0]: 0}, [], 0
        for cost, thing, *_ in purchases:
            seconds += cost / self.income(levels, bought)
            if isinstance(thing, Upgrade):
                bought.append(thing)
            else:
                levels[thing] = levels.get(thing, -1) + 1
        return seconds, self.income(levels, bought)

    def milestone_rewards(self, station):
        rewards = [[f"Profit;{MILESTONE_PROFIT}"] for _ in self.milestones]
        for spot in range(station.spots - 1):
            rewards[spot].append("Machine;1")
        rewards[-1].append(f"Diamond;{self.design.diamonds}")
        return [",".join(reward) for reward in rewards]

    def box_chances(self):
        people = self.people(self.upgrades)
        chances = [round(people[kind] / sum(people[k] for k in WORKERS), 2) for kind in WORKERS]
        chances[chances.index(max(chances))] += 1 - sum(chances)
        return chances

    def zone_rows(self):
        design = self.design
        for i, station in enumerate(self.stations):
            level_up = station.price * self.scale
            yield self.key | {
                "Id": DISH_IDS[station.dish],
                "Unlock": nice(level_up * UNLOCK_IN_LEVEL_UPS) if i else design.price,
                "Upgrade": nice(level_up),
                "Time": station.time,
                "Price": nice(station.price),
                "RateUpgrade": design.cost_growth,
                "RatePrice": design.price_growth,
                "Milestone": self.milestones,
                "Reward": self.milestone_rewards(station),
                "Base": design.price,
                "Merge": min(i + 1, design.merge),
                "Renovate": nice(self.final_income * RENOVATE_SECONDS),
                "Chest": design.chests,
                "Buy": self.box_chances(),
                "PositionY": design.station_y[i] if design.station_y else 0,
                "Tip": design.tip,
                "CustomerSpeed": design.pace,
                "WorkerSpeed": design.pace,
                "Offline": nice(station.price * 10),
                "IncreOffline": design.offline,
                "BaseOffline": design.price * 20,
                "CountChat": 2 if len(self.stations) < 4 else 3,
                "OutSide": design.street.split(),
                "Special": 0.5,
                "ScaleCamera": design.camera,
                "Open": "true",
            }

    def menu_sizes(self):
        return range(1, len(self.stations) + 1)

    def order_rows(self):
        for size in self.menu_sizes():
            yield self.key | {"Amount": size, "Max": min(1 + size // 3, 3)}

    def max_order_rows(self):
        for size in self.menu_sizes():
            for station in self.stations:
                portions = [min(spot + 1, 3) for spot in range(station.spots)]
                yield self.key | {"Amount": size, "Type": DISH_IDS[station.dish], "Max": portions}

    def upgrade_rows(self):
        for i, (kind, desc, value) in enumerate(self.upgrades):
            price = nice(self.upgrade_cost(i) * self.scale)
            yield self.key | {"Type": kind, "Desc": desc, "Value": value, "Price": price, "Piggy": 5 + i}


def title_rows(levels):
    for kind, desc in sorted({upgrade[:2] for level in levels for upgrade in level.upgrades}):
        yield {"Type": kind, "Desc": desc, "Max": 1 if desc in DISH_IDS else 2}


def cell(value):
    if isinstance(value, list):
        return "|".join(map(cell, value))
    return value if isinstance(value, str) else f"{value:g}"


def write(table, rows):
    rows = list(rows)
    with open(ROOT / f"content/tables/{table}.csv", "w", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(rows[0])
        writer.writerows(map(cell, row.values()) for row in rows)


def write_tables(corrections):
    levels = [Level(design, corrections.get(design.scene, 1)) for design in LEVELS]
    tables = {"Zone": Level.zone_rows, "Order": Level.order_rows, "MaxOrder": Level.max_order_rows,
              "Upgrade": Level.upgrade_rows}
    for table, rows in tables.items():
        write(table, (row for level in levels for row in rows(level)))
    write("TitleUpgrade", title_rows(levels))
    return levels


def main():
    for level in write_tables(json.loads(CORRECTIONS.read_text())):
        people = " ".join(f"{kind}:{count}" for kind, count in level.people(level.upgrades).items())
        print(f"{level.design.zone}_{level.design.level}: a first level-up costs {level.scale:.1f} portions;"
              f" ends with {people}")


if __name__ == "__main__":
    main()
