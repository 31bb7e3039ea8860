#!/usr/bin/env bash
# Undo, redo and the question before unsaved work goes, with the real
# pointer and keyboard under Xvfb: draw a dot, Ctrl+Z takes it away, Ctrl+Y
# brings it back (read as screen pixels); File, Exit with that change asks
# "Save changes to Untitled?", and Cancel keeps the program running.
# Usage: dotsmith_undo_e2e.sh <dotsmith binary>
set -euo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/e2e_support.sh"

start_dotsmith_with_dots "2 3"
keys_to "$main" ctrl+z
eventually cell_is 2 3 "$unlit" || fail "Ctrl+Z left the dot"
keys_to "$main" ctrl+y
eventually cell_is 2 3 "$lit" || fail "Ctrl+Y did not bring the dot back"

keys_to "$main" alt+f x
eventually window_open 'Dotsmith' || fail "Exit with a change asked nothing"
keys_to "$(find_window 'Dotsmith')" Escape
eventually window_gone 'Dotsmith' || fail "the question stayed open"
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "Cancel did not keep the program running"
window_open 'Dotsmith v1.0 Test-Release - Untitled' || fail "the main window went"
cell_is 2 3 "$lit" || fail "the change was lost"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "PASS"
