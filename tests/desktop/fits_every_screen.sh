#!/usr/bin/env bash
# Every window fits every screen: the real program under openbox on virtual
# X screens from a netbook's to a 4K one, at the desktop scales they are used
# at (and 1600x1200 at 3, where the start button once fell off the screen),
# set once through QT_SCALE_FACTOR and once through Xft.dpi. On each,
# every window is opened (fits_screen.py, through AT-SPI) and checked from
# outside: its frame inside the root window, every control inside its window.
# The screens run four at a time, each in a session of its own, where the
# program runs once scaled each way.
#   fits_every_screen.sh PATH-TO-PROGRAM
set -euo pipefail
here="$(dirname "$0")"

if [[ "${1:-}" == --one ]]; then
    # --one SIZE FACTOR PROGRAM: one screen, the program on it twice: scaled
    # through QT_SCALE_FACTOR, then through Xft.dpi.
    shift
    source "$here/../support/session.sh"
    session_bus --one "$@"
    session_start
    size="$1" factor="$2" program="$3"
    start_x "${size}x24"
    start_wm openbox
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    for way in scale dpi; do
        if [[ "$way" == dpi ]]; then
            unset QT_SCALE_FACTOR
            dpi="$(awk -v f="$factor" 'BEGIN { printf "%d", 96 * f }')"
            xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
        else
            export QT_SCALE_FACTOR="$factor"
        fi
        "$program" &
        pid=$!
        session_pids+=("$pid")
        /usr/bin/python3 "$here/fits_screen.py" "$pid" || session_fail "$size at $factor ($way)"
        wait_exit "$pid"
        [[ "$exit_status" == 0 ]] || session_fail "$size at $factor ($way): status $exit_status after the exit button"
        echo "$size at $factor ($way): every window and control inside"
    done
    exit 0
fi

program="$1"
screens=("1024x600 1" "1366x768 1.25" "1366x768 1.5" "1920x1080 1.5" "1920x1080 2"
    "3840x2160 2" "3840x2160 3" "1600x1200 3")
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
runs=()
names=()
for s in "${screens[@]}"; do
    read -r size factor <<<"$s"
    # Four at a time: side by side, without starving the other tests.
    while (($(jobs -rp | wc -l) >= 4)); do
        wait -n || true
    done
    "$0" --one "$size" "$factor" "$program" >"$logs/${#runs[@]}" 2>&1 &
    runs+=($!)
    names+=("$size at $factor")
done
failed=0
for i in "${!runs[@]}"; do
    if wait "${runs[i]}"; then
        grep 'every window and control inside' "$logs/$i"
    else
        echo "FAIL: ${names[i]}:" >&2
        grep -v -e 'fd limit' -e 'dbus-daemon\[' -e SpiRegistry "$logs/$i" >&2 || true
        failed=1
    fi
done
exit "$failed"
