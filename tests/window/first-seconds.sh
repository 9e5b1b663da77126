#!/usr/bin/env bash
# A new game in a real window, left alone on its first popup: for the seconds in which the first lesson comes, nothing
# may be drawn over the popup, neither a lesson's hand nor its words.
set -euo pipefail
bistro=$1
still=$2

source "$(dirname "$0")/game-on-xvfb.sh"

# The popup's frame, title ribbon included, in shares of the window.
"$still" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" 0.12 0.215 0.88 0.795 "$work/start" "$work/stop" &
reader=$!
tap_to_play
# Once the popup has popped in, up to the fifteenth second of the level; the first lesson's step comes before.
sleep 1.5
touch "$work/start"
sleep 12
touch "$work/stop"
wait $reader
