#!/usr/bin/env bash
# usage: own-display.sh COMMAND...   runs the command on an X display of its own. Xvfb picks a free display itself, so
# that window tests that run at the same time never share one, nor race for the same number.
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/server"; echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(<"$work/display") "$@"
