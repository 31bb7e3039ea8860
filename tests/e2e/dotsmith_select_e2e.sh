#!/usr/bin/env bash
# The Select tool with the real pointer under Xvfb: two dots drawn, a
# rectangle dragged around them, the rectangle dragged two cells right (read
# as screen pixels), and Ctrl+Z puts the dots back.
# Usage: dotsmith_select_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/e2e_support.sh"

start_dotsmith_with_dots "2 2" "3 3"

# A drag with the button held, through each cell on the way.
drag() {
    xdotool mousemove "$(cellX "$1")" "$(cellY "$2")" mousedown 1
    sleep 0.2
    xdotool mousemove "$(cellX "$3")" "$(cellY "$4")"
    sleep 0.2
    xdotool mousemove "$(cellX "$5")" "$(cellY "$6")"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}

keys_to "$main" alt+e s
drag 2 2 3 2 3 3
drag 2 2 3 2 4 2
eventually cell_is 4 2 "$lit" || fail "the selection's dots did not arrive"
cell_is 5 3 "$lit" || fail "the second dot did not move with the first"
cell_is 2 2 "$unlit" || fail "the moved dot stayed behind"
cell_is 3 3 "$unlit" || fail "the moved dot stayed behind"

keys_to "$main" ctrl+z
eventually cell_is 2 2 "$lit" || fail "Ctrl+Z did not bring the dot back"
cell_is 3 3 "$lit" || fail "Ctrl+Z did not bring the second dot back"
cell_is 4 2 "$unlit" || fail "Ctrl+Z left the moved dot"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
