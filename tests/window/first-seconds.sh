#!/usr/bin/env bash
# A new game in a real window, left alone on its first popup: for the seconds in which the first lesson comes, nothing
# may be drawn over the popup, neither a lesson's hand nor its words. Xvfb keeps its screen in a file, so that reading a
# frame costs the game nothing.
set -euo pipefail
bistro=$1
still=$2

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/server" &
server=$!
game=
reader=
trap 'kill -KILL $game $reader $server 2>/dev/null || true; wait; cat "$work/log" 2>/dev/null || true; rm -rf "$work"' EXIT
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

# The popup's frame, title ribbon included, in shares of the window.
"$still" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" 0.12 0.215 0.88 0.795 "$work/start" "$work/stop" &
reader=$!
# The splash offers the tap once its bar is full.
for _ in $(seq 120); do
    grep -q 'Scene Zone0_0' "$work/log" && break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 91 / 100)) click 1
    sleep 0.5
done
grep -q 'Scene Zone0_0' "$work/log"
# Once the popup has popped in, up to the fifteenth second of the level; the first lesson's step comes before.
sleep 1.5
touch "$work/start"
sleep 12
touch "$work/stop"
wait $reader
