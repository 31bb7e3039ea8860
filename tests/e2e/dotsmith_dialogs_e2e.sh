#!/usr/bin/env bash
# Dotsmith's Preferences and Save as Source windows as a user meets them:
# under Xvfb, with the real pointer and keyboard (xdotool), read back
# through window names, screenshots, the hive file and the exported unit.
# Usage: dotsmith_dialogs_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
. "$(dirname "$0")/e2e_support.sh"

start_program 'Dotsmith v1.0 Test-Release - None'
xdotool windowfocus "$main"
sleep 0.3

# New, with the Font Parameters dialog's defaults: a 5 x 7 font of 0..255.
keys_to "$main" alt+f n
eventually window_open 'Font Parameters' || fail "Font Parameters did not open"
keys_to "$(find_window 'Font Parameters')" Return
eventually window_open 'Dotsmith v1.0 Test-Release - Untitled' || fail "New made no font"

# The middle of the work area is the middle of the grid's centre cell: an
# unlit dot, black by default.
centreX=$((mainX + mainW / 2))
centreY=$((mainY + mainH / 2))
eventually pixel_is "$centreX" "$centreY" 0,0,0 || fail "grid centre not black: $(pixel "$centreX" "$centreY")"

# Preferences: the 'Off' colour of the editor grid becomes blue.
keys_to "$main" alt+e r
eventually window_open 'Preferences' || fail "Preferences did not open"
prefs=$(find_window 'Preferences')
keys_to "$prefs" ctrl+Tab # the Appearance page
# The grid's colour buttons are stacked 28 pixels apart on the left half:
# 'On' shows lime, 'Off' is the one below it.
on_button() { read -r onX onY < <(colour_middle "$prefs" '#00FF00' 214) && [ -n "${onY:-}" ]; }
eventually on_button || fail "no lime 'On' colour button on the Appearance page"
click_in "$prefs" "$onX" "$((onY + 28))"
eventually window_open 'Select Color' || fail "the colour dialog did not open"
keys_to "$(find_window 'Select Color')" alt+h ctrl+a
xdotool type '#0000ff'
xdotool key Return
eventually window_gone 'Select Color' || fail "the colour dialog did not close"

# The main window takes no input while Preferences is open.
# (New would first ask "Do You want to remove current font?").
keys_to "$main" alt+f n
window_open 'Preferences' && window_gone 'Dotsmith' && window_gone 'Font Parameters' || fail "Preferences closed by a key meant for the main window"

click_in "$prefs" 297 276 # OK, at (260, 264) sized 75 x 25 in the dialog
eventually window_gone 'Preferences' || fail "OK did not close Preferences"
eventually pixel_is "$centreX" "$centreY" 0,0,255 || fail "grid centre not blue: $(pixel "$centreX" "$centreY")"
hive="$work/user/dotsmith-registry/HKEY_CURRENT_USER.reg"
grep -q '"EditorFontOffColor"=hex:00,00,ff,00' "$hive" || fail "blue not stored: $(cat "$hive")"

# Save as Source writes the unit of the whole range.
# "&Open" and "Save as S&ource" share their letter: the second press moves on.
keys_to "$main" alt+f o o Return
eventually window_open 'Save as Source code' || fail "Save as Source did not open"
source_form=$(find_window 'Save as Source code')
keys_to "$source_form" alt+s
eventually window_open 'Save as Source' || fail "the file dialog did not open"
keys_to "$(find_window 'Save as Source')" ctrl+a
xdotool type "$work/out/font.pas"
xdotool key Return
source_written() { [ -s "$work/out/font.pas" ]; }
eventually source_written || fail "no source file"
# The success message carries the application's title; OK closes it.
eventually window_open 'Dotsmith' || fail "no success message"
keys_to "$(find_window 'Dotsmith')" Return
eventually window_gone 'Dotsmith' || fail "the success message stayed"

unit="$work/out/font.pas"
[ "$(head -1 "$unit")" = $'Unit Untitled;\r' ] || fail "first line: $(head -1 "$unit")"
grep -qx $'  CharUntitled : Array\\[0..255\\] of Array\\[1..7\\] of Array\\[1..5\\] of byte =\r' "$unit" ||
    fail "array declaration missing"
grep -qx $'  { 065 }    ((0,0,0,0,0),\r' "$unit" || fail "character 65 missing"
[ "$(tail -1 "$unit")" = $'end.\r' ] || fail "last line: $(tail -1 "$unit")"
# 12 header lines, 256 blocks of 7 rows and an empty line, 4 closing lines.
[ "$(wc -l <"$unit")" -eq $((12 + 256 * 8 + 4)) ] || fail "line count $(wc -l <"$unit")"

# EXIT gives the main window back.
keys_to "$source_form" alt+e
eventually window_gone 'Save as Source code' || fail "EXIT did not close the dialog"
keys_to "$main" alt+h a
eventually window_open 'Dotsmith v1.0 Test-Release' || fail "the main window takes no input after EXIT"
keys_to "$(find_window 'Dotsmith v1.0 Test-Release')" Return # OK has the focus
eventually window_gone 'Dotsmith v1.0 Test-Release' || fail "OK did not close the about box"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
