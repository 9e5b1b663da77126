#!/usr/bin/env python3
"""Lets the bot play the whole campaign and corrects each level's costs until it takes the minutes of its design.

Prints the table for docs/content.md, and fails when a level is outside the pacing that we promise.
"""

import argparse
import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from statistics import mean

from levels import CAMPAIGN
from make_levels import CORRECTIONS, ROOT, write_tables

SEEDS = (1, 2, 3)
LONGEST_WAIT_SECONDS = 180


def allowed_minutes(design):
    if design.zone > 0:
        return 15, 50
    return (5, 25) if design.level > 0 else (3, 6)


def play(tool, seed):
    """Minutes and longest wait, by scene."""
    command = [tool, "play", "--waits", "--seed", str(seed), "--content", ROOT / "content"]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    lines = re.findall(r"(Zone\w+) ([\d.]+) longest wait (\d+)", output)
    return {scene: (float(minutes), int(wait)) for scene, minutes, wait in lines}


def measure(tool):
    with ThreadPoolExecutor() as pool:
        runs = list(pool.map(lambda seed: play(tool, seed), SEEDS))
    minutes = {design.scene: [run[design.scene][0] for run in runs] for design in CAMPAIGN}
    waits = {design.scene: max(run[design.scene][1] for run in runs) for design in CAMPAIGN}
    return minutes, waits


def report(minutes, waits):
    zones = sorted({design.zone for design in CAMPAIGN})
    print("| level |" + "".join(f" zone {zone} |" for zone in zones) + "\n|" + "---|" * (len(zones) + 1))
    for level in sorted({design.level for design in CAMPAIGN}):
        taken = [minutes[f"Zone{zone}_{level}"] for zone in zones]
        print(f"| {level} |" + "".join(f" {min(runs)} to {max(runs)} |" for runs in taken))
    print(f"\nIn all {sum(map(mean, minutes.values())) / 60:.1f} hours; the longest wait is {max(waits.values())} s.")


def is_paced(design, minutes, wait):
    least, most = allowed_minutes(design)
    return least <= min(minutes) and max(minutes) <= most and wait <= LONGEST_WAIT_SECONDS


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", default=ROOT / "build/release/bistro-dev")
    parser.add_argument("--rounds", type=int, default=2, help="of correction; 0 only measures")
    options = parser.parse_args()

    corrections = json.loads(CORRECTIONS.read_text())
    for _ in range(options.rounds):
        write_tables(corrections)
        minutes, _ = measure(options.tool)
        for design in CAMPAIGN:
            factor = design.minutes / mean(minutes[design.scene])
            corrections[design.scene] = round(corrections.get(design.scene, 1) * factor, 2)
        CORRECTIONS.write_text(json.dumps(corrections, indent=2) + "\n")
    write_tables(corrections)

    minutes, waits = measure(options.tool)
    report(minutes, waits)
    if off := [design.scene for design in CAMPAIGN if not is_paced(design, minutes[design.scene], waits[design.scene])]:
        sys.exit("Outside the pacing: " + " ".join(off))


if __name__ == "__main__":
    main()
