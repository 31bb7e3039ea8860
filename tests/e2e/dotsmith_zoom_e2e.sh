#!/usr/bin/env bash
# Zoom with the real wheel under Xvfb: Ctrl and the wheel over a lit cell
# enlarge the grid with that cell kept under the pointer, the wheel alone
# scrolls the enlarged grid, and Ctrl+0 gives back the fitted grid.
# Usage: dotsmith_zoom_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/e2e_support.sh"

start_program 'Dotsmith v1.0 Test-Release - None'
. "$here/dotsmith_grid.sh"
new_default_font
fitted="${xs[*]} / ${ys[*]}"

x=$(cellX 3) y=$(cellY 4)
xdotool mousemove "$x" "$y" click 1
eventually cell_is 3 4 "$lit" || fail "the click drew no dot"

# Lit pixels along the window's row through the pointer: the dot's width.
lit_width() {
    import -window root -crop "${mainW}x1+${mainX}+$y" -depth 8 txt:- | grep -c '#00FF00' || true
}
fitted_width=$(lit_width)

# Two notches from the fitted cells (about 50 pixels) reach cells of 96.
xdotool keydown ctrl click 4 click 4 keyup ctrl
wide_dot() { [ "$(lit_width)" -eq 96 ]; }
eventually wide_dot || fail "Ctrl and the wheel made the dot $(lit_width) wide, fitted $fitted_width"
pixel_is "$x" "$y" "$lit" || fail "the zoomed cell left the pointer"

# The grid is taller than the window now: the wheel alone moves it up.
xdotool click 5
moved_away() { ! pixel_is "$x" "$y" "$lit"; }
eventually moved_away || fail "the wheel did not scroll the zoomed grid"

keys_to "$main" ctrl+0
eventually grid_drawn 5 7 || fail "Ctrl+0 did not fit the grid again"
[ "${xs[*]} / ${ys[*]}" = "$fitted" ] || fail "Fit's lines ${xs[*]} / ${ys[*]}, before $fitted"
cell_is 3 4 "$lit" || fail "the dot is gone after Fit"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
