#!/usr/bin/env bash
# Meterbench as a user meets it: under Xvfb, with the real pointer and
# keyboard (xdotool), read back through the window caption and screenshots.
# Usage: meterbench_e2e.sh <meterbench binary>
set -euo pipefail

binary=$1
. "$(dirname "$0")/e2e_support.sh"

"$binary" &
app=$!

window_found() { wid=$(xdotool search --name '^Analogmeter configurator$' 2>/dev/null | head -1) && [ -n "$wid" ]; }
eventually window_found || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, HEIGHT of the client area
sleep 0.3
# The controls sit on a panel along the bottom 192 pixels of the window;
# points on it are the middles of the form's widgets, from the panel's top.
panel=$((HEIGHT - 192))
button_row=$((panel + 172)) # the buttons: top 160, 25 high

caption_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }

# Screen pixels at points of the window's client area.
pixel_at() { pixel "$((X + $1))" "$((Y + $2))"; }
pixel_at_is() { [ "$(pixel_at "$1" "$2")" = "$3" ]; }
red=255,0,0
white=255,255,255

# Click at a point of the window.
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# At start the needle points left from the pivot (244, 152).
eventually pixel_at_is 100 152 "$red" || fail "needle not pointing left at start: $(pixel_at 100 152)"

# The caption reads the pointer over the meter.
xdotool mousemove --window "$wid" 300 100
eventually caption_is "X=300 Y=100 Angle=42.88" || fail "caption: $(xdotool getwindowname "$wid")"
xdotool mousemove --window "$wid" 150 152
eventually caption_is "X=150 Y=152 Angle=180.00" || fail "caption: $(xdotool getwindowname "$wid")"

# Type 50 into the test value box and press "Test value": straight up.
click_at 352 "$((panel + 133))" # the test value box: (336, 123), 33 x 21
xdotool key ctrl+a
xdotool type 50
click_at 209 "$button_row" # "Test value": left 174, 70 wide
eventually pixel_at_is 244 60 "$red" || fail "needle not up after Test value: $(pixel_at 244 60)"
pixel_at_is 100 152 "$white" || fail "old needle still drawn: $(pixel_at 100 152)"

# "Range" sweeps to MaxValue: the needle ends pointing right.
click_at 128 "$button_row" # "Range": left 93
eventually pixel_at_is 400 152 "$red" || fail "needle not right after Range: $(pixel_at 400 152)"
pixel_at_is 244 60 "$white" || fail "needle still up after Range"

# "Quit" ends the program.
click_at 454 "$button_row" # "Quit": left 419
exited() { ! kill -0 "$app" 2>/dev/null; }
eventually exited || fail "Quit did not end the program"
wait "$app" || fail "the program ended with an error"
app=
echo "PASS"
