# shellcheck shell=bash
# Shared by scripts/bench-startup.sh and scripts/bench-idle.sh (sourced):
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

# start_display : starts Xvfb on the first free display from :90 on, exports
# DISPLAY and stops the server when the script ends.
start_display() {
    local n
    for n in $(seq 90 199); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
    done
    runtime_dir="$(mktemp -d)"
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT
    export DISPLAY=":$n"
    local _
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb :$n did not start" >&2; exit 1; }
        sleep 0.05
    done
    # The same plain environment for every program timed.
    export XDG_RUNTIME_DIR="$runtime_dir"
    export QT_QPA_PLATFORM=xcb
    unset QT_DEBUG_PLUGINS QT_LOGGING_RULES QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
}
