# Shared pieces of the whole-program tests; sourced, not run.
# Starts Xvfb with temporary configuration folders and offers bounded waits,
# window lookup, screen pixels and input aimed at one window.

support_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
work=$(mktemp -d)
app=
server=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/user" "$work/machine" "$work/run" "$work/out"
chmod 700 "$work/run"
export XDG_CONFIG_HOME="$work/user" XDG_CONFIG_DIRS="$work/machine" XDG_RUNTIME_DIR="$work/run"
# Qt's own file and colour dialogs, the same on every desktop; the windows
# go to our Xvfb whatever platform the caller's environment names.
export QT_QPA_PLATFORMTHEME= QT_QPA_PLATFORM=xcb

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

# The id of the visible window with exactly this name.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
window_open() { [ -n "$(find_window "$1")" ]; }
window_gone() { [ -z "$(find_window "$1")" ]; }

# Starts the program under test ($binary) in the output folder, with any
# further arguments, and waits for its main window: sets app, main and
# mainX, mainY, mainW, mainH.
start_program() {
    cd "$work/out"
    "$binary" "${@:2}" &
    app=$!
    eventually window_open "$1" || fail "the main window did not appear"
    main=$(find_window "$1")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    mainX=$X mainY=$Y mainW=$WIDTH mainH=$HEIGHT
}

# The editing scripts' start: Dotsmith with a new font of the dialog's
# defaults and a dot drawn at each cell given ("2 3": column, row from 1),
# each seen lit on the screen. Brings in the grid's helpers (cellX, cell_is,
# lit, ...).
start_dotsmith_with_dots() {
    start_program 'Dotsmith v1.0 Test-Release - None'
    . "$support_dir/dotsmith_grid.sh"
    new_default_font
    local cell col row
    for cell in "$@"; do
        read -r col row <<<"$cell"
        xdotool mousemove "$(cellX "$col")" "$(cellY "$row")" click 1
        eventually cell_is "$col" "$row" "$lit" || fail "the click drew no dot at $col,$row"
    done
}

# "R,G,B" of the screen pixel at a point.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# "x y" in a window's client area: the middle of the pixels of a colour
# (#RRGGBB) left of a column.
colour_middle() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${3}x${HEIGHT}+${X}+${Y}" -depth 8 txt:- |
        awk -F'[,: ]+' -v colour="$2" '$0 ~ colour {
            if (n++ == 0) { l = r = $1; t = b = $2 }
            if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2
        } END { if (n) print int((l + r) / 2), int((t + b) / 2) }'
}

# Clicks at a point of a window's client area.
click_in() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove "$((X + $2))" "$((Y + $3))" click 1
}

# Without a window manager nothing moves the keyboard focus: each key goes
# to the window named here.
keys_to() {
    xdotool windowfocus "$1"
    sleep 0.2
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.3
    done
}
