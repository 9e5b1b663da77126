#!/usr/bin/env bash
# Taps "Tap to play" in a real window and reads back every frame that the screen shows: the first level must come in
# whole.
set -euo pipefail
bistro=$1
frames=$2

source "$(dirname "$0")/game-on-xvfb.sh"

"$frames" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" "$work/stop" "$work/clicks" &
reader=$!
tap_to_play "$work/clicks"
# Long enough for the level's first screen to have opened.
sleep 1.5
touch "$work/stop"
wait $reader
