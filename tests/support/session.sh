# shellcheck shell=bash
# A private desktop session for a test of the real program, whatever the
# machine runs (sourced): a session bus of its own, an X server with a display
# number it picks itself, a window manager, a Wayland compositor. Everything
# started here is ended by its process id when the script ends.
#
#   source session.sh
#   session_bus "$@"        # when the test needs a bus: runs the script again under its own
#   session_start           # the plain environment, and the end of everything started
#   start_x 1280x1024x24    # exports DISPLAY
#   start_wm openbox        # or mutter, or kwin (kwin_x11)
#   start_weston            # exports WAYLAND_DISPLAY and XWAYLAND_DISPLAY
#   start_mutter_xwayland 1280x1024   # mutter on Wayland; exports DISPLAY of its XWayland
#   press WINDOW-ID Form3 Command2   # a click on a control of the window's design

session_pids=()
session_dir=""
session_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

session_end() {
    local pid
    # Ended by their ids, asked first (tests/support/private_session.py).
    if ((${#session_pids[@]})); then
        /usr/bin/python3 "$session_here/private_session.py" end "${session_pids[@]}" || true
    fi
    for pid in "${session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    session_pids=()
    rm -rf "$session_dir"
}

# session_start: a folder of the test's own, and nothing of the machine's
# own session leaking into the test.
session_start() {
    session_dir="$(mktemp -d)"
    trap session_end EXIT
    unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORM \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
        QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
        AT_SPI_BUS_ADDRESS QT_DEBUG_PLUGINS QT_LOGGING_RULES \
        XDG_CURRENT_DESKTOP DESKTOP_SESSION GTK_THEME
    # Nor the user's settings: a home and XDG folders of the test's own.
    export HOME="$session_dir/user"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" \
        XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    # The machine's session bus is not the test's: only the one session_bus
    # started stays.
    [[ -n "${ARITHMISI_TEST_BUS:-}" ]] || unset DBUS_SESSION_BUS_ADDRESS
    if [[ -z "${ARITHMISI_TEST_BUS:-}" ]]; then
        export XDG_RUNTIME_DIR="$session_dir/runtime"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
}

session_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# session_bus "$@": the first call of a script runs the script again under a
# session bus of its own, which ends with it.
session_bus() {
    if [[ -z "${ARITHMISI_TEST_BUS:-}" ]]; then
        # The bus and what it starts (the accessibility bus) keep their
        # sockets in a runtime folder of the test's own, not the machine's.
        local runtime status=0 mark="ARITHMISI_TEST_BUS_OF_$$" left
        runtime="$(mktemp -d)"
        chmod 700 "$runtime"
        env "$mark=1" XDG_RUNTIME_DIR="$runtime" ARITHMISI_TEST_BUS=1 \
            dbus-run-session -- "$BASH" "$0" "$@" || status=$?
        # What the bus started on demand (the accessibility bus and its
        # registry) leaves the bus's process group; it ends here, by its ids.
        left="$(session_leftovers "$mark" | cut -d' ' -f1)"
        [[ -z "$left" ]] || kill $left 2>/dev/null || true
        rm -rf "$runtime"
        exit "$status"
    fi
}

# start_x SCREEN [XVFB-ARGUMENT...]: an X server on a free display
# (tests/support/private_session.py starts it).
start_x() {
    local screen="$1" started pid display
    shift
    started="$(/usr/bin/python3 "$session_here/private_session.py" xvfb "$screen" \
        "$session_dir/xvfb.log" "$@")" || { cat "$session_dir/xvfb.log" >&2; session_fail "Xvfb did not start"; }
    read -r pid display <<<"$started"
    session_pids+=("$pid")
    export DISPLAY="$display"
}

# start_wm openbox|mutter|kwin: a window manager on $DISPLAY, ready when it has
# announced itself on the root window.
start_wm() {
    # Its settings as installed, not the user's.
    mkdir -p "$session_dir/wm-config"
    case "$1" in
    openbox) XDG_CONFIG_HOME="$session_dir/wm-config" openbox --sm-disable >"$session_dir/wm.log" 2>&1 & ;;
    mutter)
        XDG_CONFIG_HOME="$session_dir/wm-config" GSETTINGS_BACKEND=memory \
            mutter --x11 --replace --sm-disable >"$session_dir/wm.log" 2>&1 &
        ;;
    kwin)
        # Its keys (Alt+F4, Alt+Tab) come from a service the bus starts on
        # demand, which must find the display.
        [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] &&
            dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME="$session_dir/wm-config" QT_QPA_PLATFORM=xcb
        # From Plasma 6 (Debian 13) that service is a daemon of its own
        # that the session starts, not the bus.
        local keys
        for keys in /usr/lib/*/libexec/kglobalacceld; do
            [[ -x "$keys" && -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || continue
            XDG_CONFIG_HOME="$session_dir/wm-config" QT_QPA_PLATFORM=xcb "$keys" \
                >"$session_dir/keys.log" 2>&1 &
            session_pids+=($!)
            # kwin registers its keys with the daemon as it starts.
            for _ in $(seq 200); do
                dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                    org.freedesktop.DBus.NameHasOwner string:org.kde.kglobalaccel 2>/dev/null |
                    grep -q 'boolean true' && break
                sleep 0.05
            done
        done
        XDG_CONFIG_HOME="$session_dir/wm-config" QT_QPA_PLATFORM=xcb \
            kwin_x11 --replace >"$session_dir/wm.log" 2>&1 &
        ;;
    *) session_fail "no window manager $1" ;;
    esac
    session_pids+=($!)
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "${session_pids[-1]}" 2>/dev/null || { cat "$session_dir/wm.log" >&2; session_fail "$1 did not start"; }
        sleep 0.05
    done
    cat "$session_dir/wm.log" >&2
    session_fail "$1 did not announce itself"
}

# start_mutter_xwayland SIZE: mutter as a Wayland compositor on a headless
# monitor of SIZE (WxH), with its XWayland; exports DISPLAY and XAUTHORITY
# for that X display.
start_mutter_xwayland() {
    local socket="mutter-$$-$RANDOM" log="$session_dir/mutter.log"
    XDG_CONFIG_HOME="$session_dir/wm-config" GSETTINGS_BACKEND=memory \
        mutter --wayland --headless --virtual-monitor "$1" --wayland-display="$socket" \
        --sm-disable >"$log" 2>&1 &
    session_pids+=($!)
    for _ in $(seq 200); do
        grep -q 'Using public X11 display' "$log" 2>/dev/null && [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
        kill -0 "${session_pids[-1]}" 2>/dev/null || { cat "$log" >&2; session_fail "mutter did not start"; }
        sleep 0.05
    done
    DISPLAY="$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n1)"
    [[ -n "$DISPLAY" ]] || { cat "$log" >&2; session_fail "mutter serves no X display"; }
    XAUTHORITY="$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)"
    export DISPLAY XAUTHORITY
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    cat "$log" >&2
    session_fail "mutter's XWayland did not answer"
}

# start_weston: weston on its headless backend with XWayland. Exports
# WAYLAND_DISPLAY, and XWAYLAND_DISPLAY for the X display it serves.
start_weston() {
    local socket="weston-$$-$RANDOM" log="$session_dir/weston.log"
    weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
        --log="$log" >/dev/null 2>&1 &
    session_pids+=($!)
    for _ in $(seq 200); do
        [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && grep -q 'xserver listening on display' "$log" 2>/dev/null && break
        kill -0 "${session_pids[-1]}" 2>/dev/null || { cat "$log" >&2; session_fail "weston did not start"; }
        sleep 0.05
    done
    export WAYLAND_DISPLAY="$socket"
    XWAYLAND_DISPLAY="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1)"
    [[ -n "$XWAYLAND_DISPLAY" ]] || { cat "$log" >&2; session_fail "weston serves no X display"; }
    export XWAYLAND_DISPLAY
}

# wait_window NAME-REGEX: the first visible window of that title on $DISPLAY.
wait_window() {
    local wid=""
    for _ in $(seq 100); do
        wid="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
        [[ -n "$wid" ]] && break
        sleep 0.1
    done
    echo "$wid"
}

# control_point WINDOW-ID DESIGN-WINDOW CONTROL: "X Y", the middle of that
# control of the window's design in pixels inside the window as it is on the
# screen; the places are the build's window descriptions (tests/x11/places.py,
# the file named by ARITHMISI_WINDOW_DESIGNS).
control_point() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    /usr/bin/python3 "$session_here/../x11/places.py" "$2" "$3" "$WIDTH" "$HEIGHT"
}

# press WINDOW-ID DESIGN-WINDOW CONTROL: a click in the middle of the control.
press() {
    local point
    point="$(control_point "$@")" || session_fail "no place for $2.$3"
    # shellcheck disable=SC2086 # "X Y"
    xdotool mousemove --window "$1" $point click 1
}

# wait_exit PID: waits up to 10 s for the program to end; sets exit_status
# to its status, or to "still running".
wait_exit() {
    exit_status="still running"
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            exit_status=0
            wait "$1" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
}

# session_leftovers MARK: the processes, other than this script's own, whose
# environment carries MARK=1 (everything started with it inherits it).
session_leftovers() {
    local mark="$1" env pid
    for env in /proc/[0-9]*/environ; do
        pid="${env#/proc/}"
        pid="${pid%/environ}"
        [[ "$pid" == "$$" || "$pid" == "$BASHPID" ]] && continue
        { tr '\0' '\n' <"$env"; } 2>/dev/null | grep -qx "$mark=1" && echo "$pid $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null)"
    done
    return 0
}
