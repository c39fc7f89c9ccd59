# shellcheck shell=bash
# Shared by scripts/bench-startup.sh, scripts/bench-idle.sh and
# scripts/bench-windows.sh (sourced):
# builds what the figures need with the release settings, and starts one
# private virtual X display for the run.

# build_targets TARGET... : configures build/release with the release preset
# (or uses $BUILD, an already configured build directory) and builds the
# targets; sets $build.
build_targets() {
    if [[ -n "${BUILD:-}" ]]; then
        build="$(cd "$BUILD" && pwd)"
    else
        build="${root:?}/build/release"
        (cd "$root" && cmake --preset release >/dev/null)
    fi
    cmake --build "$build" --target "$@" >/dev/null
    if [[ ! -x "$build/bench/startup/map_watcher" ]]; then
        echo "map_watcher was not built: Xlib (libx11-dev) is missing" >&2
        exit 1
    fi
}

# start_display : starts Xvfb on a display it picks itself (-displayfd),
# exports DISPLAY and stops the server when the script ends.
start_display() {
    runtime_dir="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$runtime_dir/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT
    local _
    for _ in $(seq 100); do
        [[ -s "$runtime_dir/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$runtime_dir/display")"
    # The same plain environment for every program timed. No session bus
    # for any of them, and none autolaunched (which would outlive the run):
    # an address that libdbus refuses at once.
    export XDG_RUNTIME_DIR="$runtime_dir"
    export QT_QPA_PLATFORM=xcb
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset QT_DEBUG_PLUGINS QT_LOGGING_RULES QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY
}

# measure_in_turn RUNS PROGRAM BARE : calls the script's own
# `measure NAME COMMAND` for the program and the bare window RUNS times
# each, the order swapped every run so that neither always goes first.
measure_in_turn() {
    local runs="$1" program="$2" bare="$3" i
    for i in $(seq "$runs"); do
        if ((i % 2)); then
            measure program "$program"
            measure bare "$bare"
        else
            measure bare "$bare"
            measure program "$program"
        fi
    done
}
