# Sourced by the tests that read a real window's frames: starts an Xvfb of its own, which keeps its screen in a file
# (`$work/Xvfb_screen0`) so that reading a frame costs the game nothing, and then the game on a new data folder, with
# `$window` and its geometry ($X, $Y, $WIDTH, $HEIGHT) found. The caller's trap ends `$game`, `$reader` and `$server`.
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

# Taps "Tap to play" until the first level has come, which the splash offers once its bar is full; each tap's moment
# goes to the file given, if any.
tap_to_play()
{
    for _ in $(seq 120); do
        grep -q 'Scene Zone0_0' "$work/log" && break
        [[ -z ${1:-} ]] || date +%s.%N >>"$1"
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 91 / 100)) click 1
        sleep 0.5
    done
    grep -q 'Scene Zone0_0' "$work/log"
}
