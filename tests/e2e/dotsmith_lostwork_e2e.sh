#!/usr/bin/env bash
# No lost work, with the real pointer and keyboard under Xvfb: a drawn dot
# (an unsaved change), then File, Open, Discard and Escape in the file
# dialog: the dot, the unsaved state (Exit still asks) and Undo are still
# there. Then a new font of codes 0..7: the first dot drawn lands in code 0
# of the saved file.
# Usage: dotsmith_lostwork_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/e2e_support.sh"

start_dotsmith_with_dots "2 3"

keys_to "$main" ctrl+o
eventually window_open 'Dotsmith' || fail "Open with a change asked nothing"
keys_to "$(find_window 'Dotsmith')" alt+d
eventually window_open 'Open Font file' || fail "Discard did not lead to the file dialog"
keys_to "$(find_window 'Open Font file')" Escape
eventually window_gone 'Open Font file' || fail "Escape left the file dialog open"
window_open 'Dotsmith v1.0 Test-Release - Untitled' || fail "the font's title went"
eventually cell_is 2 3 "$lit" || fail "the drawn dot went with the cancelled Open"

# Still unsaved: Exit asks, and Cancel keeps the program.
keys_to "$main" alt+f x
eventually window_open 'Dotsmith' || fail "the change was forgotten: Exit asked nothing"
keys_to "$(find_window 'Dotsmith')" Escape
eventually window_gone 'Dotsmith' || fail "the question stayed open"
keys_to "$main" ctrl+z
eventually cell_is 2 3 "$unlit" || fail "Undo lost its step"

# Nothing unsaved any more: New asks whether the font may go.
keys_to "$main" ctrl+n
eventually window_open 'Dotsmith' || fail "New asked nothing"
keys_to "$(find_window 'Dotsmith')" alt+y
eventually window_open 'Font Parameters' || fail "Font Parameters did not open"
params=$(find_window 'Font Parameters')
click_in "$params" 140 110 # End character, at (120, 100) sized 41 x 21
keys_to "$params" ctrl+a 7 Return
eventually window_gone 'Font Parameters' || fail "Font Parameters refused 0..7"
eventually grid_drawn 5 7 || fail "no grid for the new font"
xdotool mousemove "$(cellX 1)" "$(cellY 1)" click 1
eventually cell_is 1 1 "$lit" || fail "the click drew no dot"
keys_to "$main" ctrl+s
eventually test -s "$work/out/Untitled.fnt" || fail "Ctrl+S wrote nothing"
glyph_byte() { od -An -tu1 -j "$((16 + $1 * 35))" -N1 "$work/out/Untitled.fnt" | tr -d ' '; }
[ "$(glyph_byte 0)" = 0 ] || fail "the first dot did not land in code 0"
[ "$(glyph_byte 32)" = 1 ] || fail "code 32 was drawn on"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
