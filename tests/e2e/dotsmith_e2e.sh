#!/usr/bin/env bash
# Dotsmith as a newcomer meets it, under Xvfb with the real pointer and
# keyboard (xdotool): start, make a font, draw dots with mouse clicks and a
# drag, save it, step through characters, open the file again and draw a
# line with the Line tool. Read back through window names, screen pixels
# (the grid's and the glyph table's) and the saved file's bytes.
# Usage: dotsmith_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/e2e_support.sh"

start_program 'Dotsmith v1.0 Test-Release - None'
[ "$mainW" -eq 687 ] && [ "$mainH" -eq 515 ] || fail "window size ${mainW}x$mainH"

. "$here/dotsmith_grid.sh"
new_default_font

cell_is 1 1 "$unlit" || fail "a new font is not all off"
# Three clicks, then a stroke dragged across the bottom row.
for c in "1 1" "3 4" "5 7"; do
    set -- $c
    xdotool mousemove "$(cellX "$1")" "$(cellY "$2")" click 1
done
xdotool mousemove "$(cellX 1)" "$(cellY 7)" mousedown 1
xdotool mousemove "$(cellX 2)" "$(cellY 7)" mouseup 1
for c in "1 1" "3 4" "5 7" "1 7" "2 7"; do
    set -- $c
    eventually cell_is "$1" "$2" "$lit" || fail "cell $c not lit: $(pixel "$(cellX "$1")" "$(cellY "$2")")"
done
cell_is 2 2 "$unlit" || fail "cell 2 2 lit"
# Clicking a lit dot turns it off again.
xdotool mousemove "$(cellX 5)" "$(cellY 7)" click 1
eventually cell_is 5 7 "$unlit" || fail "cell 5 7 still lit"

# Save writes Untitled.fnt into the current folder without a question.
keys_to "$main" ctrl+s
saved() { [ -f "$work/out/Untitled.fnt" ]; }
eventually saved || fail "Untitled.fnt not written"
expected="$work/expected.fnt"
printf '\x05\0\0\0\x07\0\0\0\0\0\0\0\xff\0\0\0' >"$expected"
head -c $((256 * 35)) /dev/zero | tr '\0' '\1' >>"$expected"
# Lit dots of character 32: (1,1), (3,4), (1,7), (2,7) at (row - 1) * 5 + col - 1.
for index in 0 17 30 31; do
    printf '\0' | dd of="$expected" bs=1 seek=$((16 + 32 * 35 + index)) conv=notrunc status=none
done
cmp "$expected" "$work/out/Untitled.fnt" || fail "saved bytes differ"

# The indicator: its unlit dots are grey, one every four pixels; the first
# run of them from the left is the indicator (the speed buttons further
# right have grey edges too). The last of its five character cells shows the
# character itself: blank for 32, "!" for 33.
eval "$(import -window root -crop "${mainW}x100+${mainX}+${mainY}" -depth 8 txt:- |
    awk -F'[,:]' '/#AAAAAA/ { print $1, $2 }' | sort -n -k1,1 -k2,2 |
    awk 'NR == 1 { l = r = $1; t = b = $2 }
         $1 - r > 8 { exit }
         { r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
         END { print "indL=" l, "indR=" r, "indT=" t, "indB=" b }')"
[ -n "$indL" ] || fail "no indicator found"
last_cell_dark() { # black dots in the rightmost fifth of the indicator
    import -window root -crop "$(((indR - indL) / 5))x$((indB - indT))+$((mainX + indR - (indR - indL) / 5))+$((mainY + indT))" \
        -depth 8 txt:- | grep -c '#000000' || true
}
[ "$(last_cell_dark)" -eq 0 ] || fail "indicator does not show a blank for 32"
next=("$((mainX + indR + 16))" "$((mainY + (indT + indB) / 2))")
prev=("$((mainX + indL - 16))" "$((mainY + (indT + indB) / 2))")
xdotool mousemove "${next[@]}" click 1
shows_mark() { [ "$(last_cell_dark)" -gt 0 ]; }
eventually shows_mark || fail "Next did not show character 33"
cell_is 1 1 "$unlit" || fail "character 33 is not empty"
xdotool mousemove "${prev[@]}" click 1
shows_blank() { [ "$(last_cell_dark)" -eq 0 ]; }
eventually shows_blank || fail "Previous did not go back to 32"
eventually cell_is 1 1 "$lit" || fail "character 32 lost its dots"

# Open the saved file again: the question, the Qt file dialog, the title.
keys_to "$main" ctrl+o
eventually window_open 'Dotsmith' || fail "no question before the font goes"
keys_to "$(find_window 'Dotsmith')" alt+y
eventually window_open 'Open Font file' || fail "the open dialog did not appear"
keys_to "$(find_window 'Open Font file')" ctrl+a
xdotool type "$work/out/Untitled.fnt"
xdotool key Return
eventually window_open 'Dotsmith v1.0 Test-Release - Untitled' || fail "Open did not load the font"
for c in "1 1" "3 4" "2 7"; do
    set -- $c
    eventually cell_is "$1" "$2" "$lit" || fail "cell $c not lit after Open"
done
cell_is 5 7 "$unlit" || fail "cell 5 7 lit after Open"

# The Line tool (Edit, Line) on the next character (Page Down): the line
# shows while the button is held and goes into the glyph on release.
keys_to "$main" alt+e l Page_Down
eventually shows_mark || fail "Page Down did not show character 33"
# The glyph table frames the current character and draws its lit dots black
# at one pixel a dot (the dock is on the right half): the black pixels
# inside the frame, from its top left.
table_dots() {
    import -window root -crop "$((mainW / 2))x${mainH}+$((mainX + mainW / 2))+${mainY}" -depth 8 txt:- |
        awk -F'[,:]' '/#2060E0/ { if (!f++) { l = r = $1; t = b = $2 }
                                  if ($1 < l) l = $1; if ($1 > r) r = $1
                                  if ($2 < t) t = $2; if ($2 > b) b = $2 }
                      /#000000/ { x[n] = $1; y[n++] = $2 }
                      END { for (i = 0; i < n; i++)
                                if (x[i] > l && x[i] < r && y[i] > t && y[i] < b) print x[i], y[i] }' |
        sort -n -k2,2 -k1,1 |
        awk 'NR == 1 { x0 = $1; y0 = $2 } { if ($1 < x0) x0 = $1; p[NR] = $0 }
             END { for (i = 1; i <= NR; i++) { split(p[i], q, " "); printf "%d %d;", q[1] - x0, q[2] - y0 } }'
}
table_shows() { [ "$(table_dots)" = "$1" ]; }
eventually table_shows "" || fail "the table's cell of 33 is not empty: $(table_dots)"
xdotool mousemove "$(cellX 1)" "$(cellY 1)" mousedown 1
xdotool mousemove "$(cellX 3)" "$(cellY 2)"
xdotool mousemove "$(cellX 5)" "$(cellY 4)"
eventually cell_is 3 3 "$lit" || fail "no line shown while the button is held"
table_shows "" || fail "the glyph changed before the release: $(table_dots)"
xdotool mouseup 1
for c in "1 1" "2 2" "3 3" "4 3" "5 4"; do
    set -- $c
    eventually cell_is "$1" "$2" "$lit" || fail "line cell $c not lit"
done
for c in "2 1" "1 2" "4 4" "5 3"; do
    set -- $c
    cell_is "$1" "$2" "$unlit" || fail "cell $c beside the line is lit"
done
eventually table_shows "0 0;1 1;2 2;3 2;4 3;" || fail "the table's cell shows: $(table_dots)"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
