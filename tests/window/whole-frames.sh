#!/usr/bin/env bash
# Taps "Tap to play" in a real window and reads back every frame that the screen shows: the first level must come in
# whole. Xvfb keeps its screen in a file, so that reading a frame costs the game nothing.
set -euo pipefail
bistro=$1
frames=$2

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/server" &
server=$!
game=
trap 'kill -KILL $game $server 2>/dev/null || true; wait; cat "$work/log" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(<"$work/display")

mkdir "$work/data"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy BISTRO_VERBOSE=1 ASAN_OPTIONS=detect_leaks=0 \
    "$bistro" --data-dir "$work/data" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Bistro$')
eval "$(xdotool getwindowgeometry --shell "$window")"

"$frames" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" "$work/stop" "$work/clicks" &
reader=$!
# The splash offers the tap once its bar is full.
for _ in $(seq 120); do
    grep -q 'Scene Zone0_0' "$work/log" && break
    date +%s.%N >>"$work/clicks"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 91 / 100)) click 1
    sleep 0.5
done
# Long enough for the level's first screen to have opened.
sleep 1.5
touch "$work/stop"
wait $reader
