#!/usr/bin/env bash
# The real program on a virtual X display under dark desktop themes (GTK 3's
# Adwaita-dark through Qt's GTK 3 platform theme, and qt6ct's darker palette)
# stays as legible as on the light theme: its windows are photographed from
# outside and every pixel that inks on the light theme keeps its contrast.
# A plain probe window is photographed under each theme too, to prove the
# theme was really in effect.
#   dark_themes_on_x11.sh PROGRAM PROBE
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A session bus of its own, which the GTK 3 theme may ask for.
if [[ "${1:-}" != --inside ]]; then
    exec dbus-run-session -- "$0" --inside "$@"
fi
program=$2 probe=$3

work=$(mktemp -d)
pids=()
xvfb=""
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}
trap 'stop; [[ -z "$xvfb" ]] || { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
[[ -s "$work/display" ]] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# A private configuration for qt6ct: its darker colour scheme.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

# window_id NAME: the visible window of that title, once it is there.
window_id() {
    local wid=""
    for _ in $(seq 100); do
        wid="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
        [[ -n "$wid" ]] && break
        sleep 0.1
    done
    [[ -n "$wid" ]] || fail "no window '$1' appeared"
    echo "$wid"
}

# shoot WINDOW-ID FILE: the window's pixels as the screen shows them, once
# two pictures in a row are the same (the window has settled).
shoot() {
    local previous=""
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$1")"
        /usr/bin/python3 -c "
import sys
from PIL import ImageGrab
x, y, w, h = map(int, sys.argv[2:6])
ImageGrab.grab(xdisplay=sys.argv[1]).crop((x, y, x + w, y + h)).save(sys.argv[6])" \
            "$DISPLAY" "$X" "$Y" "$WIDTH" "$HEIGHT" "$2"
        if [[ -n "$previous" ]] && cmp -s "$previous" "$2"; then
            return
        fi
        cp "$2" "$2.previous"
        previous="$2.previous"
        sleep 0.2
    done
    fail "window $1 never settled"
}

# wait_focus WINDOW-ID: until that window has the keyboard focus.
wait_focus() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$1" ]] && return
        sleep 0.1
    done
    fail "the focus never reached window $1 ($2); it is on $(xdotool getwindowfocus)"
}

# run THEME ENV...: the probe, then the program through its first screens,
# under the theme that the environment ENV gives.
run() {
    local theme=$1
    shift
    local out="$work/$theme"
    mkdir -p "$out"

    env "$@" "$probe" >"$out/probe.log" 2>&1 &
    pids+=($!)
    shoot "$(window_id theme-probe)" "$out/probe.png"
    stop

    env "$@" "$program" >"$out/program.log" 2>&1 &
    pids+=($!)
    local form3 main
    form3=$(window_id Form3)
    shoot "$form3" "$out/Form3.png"
    # The start button has the focus: Enter presses it.
    xdotool key Return
    main=$(window_id Form2)
    wait_focus "$main" "main screen"
    xdotool type --delay 20 110110
    # Text1 -> Text2 -> Command4 -> Command1, the conversion; its three
    # explanations answered with Enter.
    xdotool key Tab Tab Tab Return
    local box
    for _ in 1 2 3; do
        box=$(window_id "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ")
        wait_focus "$box" "explanation"
        xdotool key Return
        while xdotool search --onlyvisible --name "^ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ\$" >/dev/null 2>&1 &&
            [[ "$(xdotool getwindowfocus)" == "$box" ]]; do
            sleep 0.1
        done
    done
    # With no window manager, the focus goes back to no window at all.
    shoot "$main" "$out/sarvon.png"
    stop
}

run light
run gtk3-adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
run qt6ct-darker QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"

status=0
probe_light=$(/usr/bin/python3 "$here/contrast.py" --background "$work/light/probe.png")
for theme in gtk3-adwaita-dark qt6ct-darker; do
    probe_dark=$(/usr/bin/python3 "$here/contrast.py" --background "$work/$theme/probe.png")
    echo "$theme: a plain window's background has luminance $probe_dark (light theme: $probe_light)"
    /usr/bin/python3 -c "import sys; sys.exit(not float(sys.argv[1]) < 0.2 < float(sys.argv[2]))" \
        "$probe_dark" "$probe_light" || fail "$theme did not make a plain window dark"
    for window in Form3 sarvon; do
        /usr/bin/python3 "$here/contrast.py" "$work/light/$window.png" "$work/$theme/$window.png" ||
            status=1
    done
done
exit "$status"
