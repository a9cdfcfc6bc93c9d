#!/usr/bin/env bash
# Plays the game in a window on the X display it is given (run it under xvfb-run) with a script
# for the taps and xdotool for the keyboard: real key events through X and SDL's text input.
# When the script's screenshot typing.png appears (the name field is attached), the old name is
# erased with Backspace and a new one typed; the script goes on by itself after a pause.
# Usage: typed_journey.sh GAME WORK SCRIPT NAME
# NAME is keys of the keyboard map: xdotool lends key codes for other characters, and under load
# the game then reads some of those presses with another map and loses them.
set -euo pipefail
game=$1 work=$2 script=$3 name=$4

cd "$work"
"$game" --data-dir "$work/data" --script "$script" > game.out 2> game.err &
pid=$!
for _ in $(seq 1 600); do
    [[ -f typing.png ]] && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
if [[ ! -f typing.png ]]; then
    echo "the script never reached the name field" >&2
    wait "$pid" || true
    cat game.err >&2
    exit 1
fi
window=$(xdotool search --sync --pid "$pid" | head -1)
xdotool windowfocus --sync "$window"
xdotool key --delay 40 BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 80 "$name"
status=0
wait "$pid" || status=$?
if [[ $status -ne 0 ]]; then
    echo "the game ended with $status" >&2
    cat game.err >&2
    exit 1
fi
