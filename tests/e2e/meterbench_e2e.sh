#!/usr/bin/env bash
# Meterbench as a user meets it: under Xvfb, with the real pointer and
# keyboard (xdotool), read back through the window caption and screenshots.
# Usage: meterbench_e2e.sh <meterbench binary>
set -euo pipefail

binary=$1
work=$(mktemp -d)
app=
server=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/user" "$work/machine" "$work/run"
chmod 700 "$work/run"
export XDG_CONFIG_HOME="$work/user" XDG_CONFIG_DIRS="$work/machine" XDG_RUNTIME_DIR="$work/run"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Retries a check for up to five seconds.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A display of our own: the server picks a free number and reports it, so
# parallel runs cannot collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
display_reported() { [ -s "$work/display" ]; }
eventually display_reported || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

"$binary" &
app=$!

window_found() { wid=$(xdotool search --name '^Analogmeter configurator$' 2>/dev/null | head -1) && [ -n "$wid" ]; }
eventually window_found || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y of the client area
sleep 0.3

caption_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }

# "R,G,B" of the screen pixel at a point of the window.
pixel() {
    import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
red=255,0,0
white=255,255,255

# Click at a point of the window.
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# At start the needle points left from the pivot (244, 152).
eventually pixel_is 100 152 "$red" || fail "needle not pointing left at start: $(pixel 100 152)"

# The caption reads the pointer over the meter.
xdotool mousemove --window "$wid" 300 100
eventually caption_is "X=300 Y=100 Angle=42.88" || fail "caption: $(xdotool getwindowname "$wid")"
xdotool mousemove --window "$wid" 150 152
eventually caption_is "X=150 Y=152 Angle=180.00" || fail "caption: $(xdotool getwindowname "$wid")"

# Type 50 into the test value box and press "Test value": straight up.
click_at 352 440
xdotool key ctrl+a
xdotool type 50
click_at 209 479
eventually pixel_is 244 60 "$red" || fail "needle not up after Test value: $(pixel 244 60)"
pixel_is 100 152 "$white" || fail "old needle still drawn: $(pixel 100 152)"

# "Range" sweeps to MaxValue: the needle ends pointing right.
click_at 128 479
eventually pixel_is 400 152 "$red" || fail "needle not right after Range: $(pixel 400 152)"
pixel_is 244 60 "$white" || fail "needle still up after Range"

# "Quit" ends the program.
click_at 454 479
exited() { ! kill -0 "$app" 2>/dev/null; }
eventually exited || fail "Quit did not end the program"
wait "$app" || fail "the program ended with an error"
app=
echo "PASS"
