#!/usr/bin/env bash
# The Wine server of a private prefix, started here and ended by its process
# id: every Windows program of the prefix is a client of that one process,
# and ending it as Wine's own `wineserver -k` does (an interrupt to the
# server) ends every program of the prefix with it, and nothing else.
#
#   wine_server.sh start PREFIX [--persistent]
#       starts the server of PREFIX (made if missing), waits until it takes
#       programs, prints its process id. A persistent one stays when the
#       last program has ended; otherwise it ends soon after, as Wine's own
#       does, once the prefix's changes are on disk.
#   wine_server.sh wait PID SECONDS
#       waits until that server has ended by itself; fails after SECONDS
#   wine_server.sh end PID PREFIX
#       ends that server and the prefix's programs, and removes the folder
#       of the server's socket
set -euo pipefail

# Whether PID is the running Wine server of PREFIX (not a later process that
# took a freed id).
is_server_of() {
    local pid="$1" prefix="$2"
    [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */wineserver* ]] &&
        grep -qzx "WINEPREFIX=$prefix" "/proc/$pid/environ" 2>/dev/null
}

gone_within() { # PID TENTHS
    local _
    for _ in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}

case "${1:-}" in
start)
    prefix="$(realpath -m "$2")"
    persistent=()
    [[ "${3:-}" == "--persistent" ]] && persistent=(--persistent)
    mkdir -p "$prefix"
    WINEPREFIX="$prefix" setsid wineserver --foreground "${persistent[@]}" \
        </dev/null >/dev/null 2>&1 &
    pid=$!
    # It takes programs once its socket is in its working folder.
    for _ in $(seq 200); do
        if [[ -S "/proc/$pid/cwd/socket" ]]; then
            echo "$pid"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    echo "the Wine server of $prefix did not start" >&2
    exit 1
    ;;
wait)
    gone_within "$2" "$(($3 * 10))" || { echo "the Wine server $2 is still running" >&2; exit 1; }
    ;;
end)
    pid="$2"
    prefix="$(realpath -m "$3")"
    if is_server_of "$pid" "$prefix"; then
        kill -INT "$pid" 2>/dev/null || true
        gone_within "$pid" 100 || kill -KILL "$pid" 2>/dev/null || true
    fi
    # Debian's Wine keeps the socket in a folder of its own under the
    # temporary folder, named in the prefix.
    socket_folder="$(cat "$prefix/wineserver" 2>/dev/null || true)"
    if [[ "$socket_folder" =~ ^wine-[A-Za-z0-9]+$ ]]; then
        rm -rf "${TMPDIR:-/tmp}/$socket_folder"
    fi
    ;;
*)
    echo "usage: wine_server.sh start PREFIX [--persistent] | wait PID SECONDS | end PID PREFIX" >&2
    exit 2
    ;;
esac
