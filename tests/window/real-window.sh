#!/usr/bin/env bash
# Plays the real game in a real window: through the splash by mouse, then a clean quit when the terminal closes. The
# game runs without HOME or XDG_DATA_HOME, as it may from a service. Run it on a display of its own (own-display.sh).
set -euo pipefail
bistro=$1
bistro_dev=$2

homeless=(env -u HOME -u XDG_DATA_HOME)
headless=(env -u DISPLAY -u WAYLAND_DISPLAY)
"${homeless[@]}" "$bistro" --version
"${homeless[@]}" "$bistro" --help >/dev/null
status=0
"${headless[@]}" "${homeless[@]}" "$bistro" 2>&1 || status=$?
[[ $status == 1 ]] || { echo "Without a data folder the game ended with $status"; exit 1; }

# Started from the desktop, the game has no terminal: a message box says why it does not start, until it is closed.
"${homeless[@]}" "$bistro" 2>/dev/null &
refused=$!
box=
# A slow machine may take a while to come to it.
for _ in $(seq 300); do
    box=$(xwininfo -name 'Bistro cannot go on' 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p') || true
    [[ -n $box ]] && break
    sleep 0.2
done
[[ -n $box ]] || { kill $refused; echo "No message box said why the game did not start"; exit 1; }
xdotool key --window "$box" Return 2>/dev/null
status=0
wait $refused || status=$?
[[ $status == 1 ]] || { echo "After its message box the game ended with $status"; exit 1; }

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy BISTRO_VERBOSE=1 ASAN_OPTIONS=detect_leaks=0 \
    "${homeless[@]}" "$bistro" --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Bistro$')
eval "$(xdotool getwindowgeometry --shell "$window")"
# The game's own icon, from its content: installed or not, the desktop has one to show.
# The window may show a moment before its icon is set.
for _ in $(seq 50); do
    icon=$(xprop -id "$window" -len 16 -f _NET_WM_ICON 32c _NET_WM_ICON)
    [[ $icon == *"= 256, 256"* ]] && break
    sleep 0.2
done
[[ $icon == *"= 256, 256"* ]] || { echo "The window has no icon: $icon"; exit 1; }

for _ in $(seq 120); do
    grep -q 'Scene Zone0_0' "$data/log" && break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 91 / 100)) click 1
    sleep 0.5
done
grep -q 'Scene Zone0_0' "$data/log"

if refusal=$("${headless[@]}" "$bistro" --data-dir "$data" 2>&1); then
    echo "A second game on the same data folder was let in"
    exit 1
fi
echo "$refusal"

# A pipe closed under a request, or a file past the user's size limit, fails one write and no more.
kill -PIPE $game
kill -XFSZ $game
sleep 0.5
kill -0 $game || { echo "A SIGPIPE or a SIGXFSZ ended the game"; exit 1; }
kill -HUP $game
wait $game
if grep -q '^error' "$data/log"; then exit 1; fi
test -s "$data/Save/Time"
"$bistro_dev" run - --data-dir "$data" <<<enter
