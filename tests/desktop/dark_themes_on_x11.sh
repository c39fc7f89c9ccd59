#!/usr/bin/env bash
# The real program on a virtual X display under dark desktop themes (GTK 3's
# Adwaita-dark through Qt's GTK 3 platform theme, and qt6ct's darker palette)
# stays as legible as on the light theme: its windows are photographed from
# outside and every pixel that inks on the light theme keeps its contrast.
# A plain probe window is photographed under each theme too, to prove the
# theme was really in effect.
#   dark_themes_on_x11.sh PROGRAM PROBE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/session.sh"
# A session bus of its own, which the GTK 3 theme may ask for.
session_bus "$@"
session_start
start_x 1280x1024x24
export QT_QPA_PLATFORM=xcb
program=$1 probe=$2
work="$session_dir"
fail() { session_fail "$@"; }

# No settings of the machine's user: an empty configuration for the light
# and the GTK 3 runs, and one for qt6ct with its darker colour scheme.
export XDG_CONFIG_HOME="$work/no-config"
mkdir -p "$XDG_CONFIG_HOME" "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

# window_id NAME: the visible window of that title, once it is there.
window_id() {
    local wid
    wid="$(wait_window "^$1\$")"
    [[ -n "$wid" ]] || fail "no window '$1' appeared"
    echo "$wid"
}

# shoot WINDOW-ID FILE: the window's pixels as the screen shows them, once
# two pictures in a row are the same (the window has settled).
shoot() {
    /usr/bin/python3 - "$DISPLAY" "$1" "$2" <<'PY' || fail "window $1 never settled"
import re, subprocess, sys, time
from PIL import ImageGrab
display, wid, path = sys.argv[1:4]
previous = None
for _ in range(50):
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], check=True,
                           capture_output=True, text=True).stdout
    g = {k: int(v) for k, v in re.findall(r"(\w+)=(\d+)", shell)}
    x, y = g["X"], g["Y"]
    picture = ImageGrab.grab(xdisplay=display).crop((x, y, x + g["WIDTH"], y + g["HEIGHT"]))
    if previous is not None and picture.size == previous.size \
            and picture.tobytes() == previous.tobytes():
        picture.save(path)
        sys.exit(0)
    previous = picture
    time.sleep(0.2)
sys.exit(1)
PY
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
    running=$!
    local plain
    plain=$(window_id theme-probe)
    shoot "$plain" "$out/probe.png"
    stop_running

    env "$@" "$program" >"$out/program.log" 2>&1 &
    running=$!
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
        for _ in $(seq 100); do
            [[ "$(xdotool getwindowfocus)" == "$box" ]] || break
            sleep 0.1
        done
    done
    # With no window manager, the focus goes back to no window at all.
    shoot "$main" "$out/sarvon.png"
    stop_running
}

# stop_running: ends the probe or the program of the theme just measured.
stop_running() {
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=""
}
running=""
trap '[[ -z "$running" ]] || stop_running; session_end' EXIT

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
