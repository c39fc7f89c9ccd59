#!/usr/bin/env bash
# The Wine session one run of the Windows build's tests shares: a Wine prefix
# made fresh for the run, its Wine server, and an X server of its own (Wine
# draws its windows, and turns its message loop, only with a display). The
# first test of a run starts it, the last ends it (ctest fixtures, see
# cmake/WindowsTesting.cmake); each test's own program is started and ended
# by tests/windows/wine.sh. A test that has a display of its own gives it.
#
#   wine_session.sh start FOLDER [DISPLAY]
#                  makes FOLDER/prefix, starts its Wine server (and, with no
#                  DISPLAY, an X server), writes FOLDER/env (read by wine.sh)
#   wine_session.sh end FOLDER
#                  ends what start started, by process id: the Wine server
#                  with every program of the prefix, then the X server;
#                  removes FOLDER
set -euo pipefail
action="$1"
folder="$2"
display="${3:-}"
server_sh="$(dirname "$0")/wine_server.sh"

end_pid() {
    local pid="$1" _
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
}

end_session() {
    [[ -d "$folder" ]] || return 0
    # Every program of the prefix (the test programs' helpers: services, the
    # desktop window) goes with its Wine server.
    if [[ -f "$folder/wine-server.id" ]]; then
        "$server_sh" end "$(cat "$folder/wine-server.id")" "$folder/prefix"
        rm -f "$folder/wine-server.id"
    fi
    local pid
    for file in "$folder"/*.pid; do
        [[ -f "$file" ]] || continue
        pid="$(cat "$file")"
        end_pid "$pid"
    done
    rm -rf "$folder"
}

case "$action" in
end)
    end_session
    exit 0
    ;;
start) ;;
*)
    echo "usage: wine_session.sh start|end FOLDER" >&2
    exit 2
    ;;
esac

# What an earlier run left (one killed halfway) goes first.
end_session
mkdir -p "$folder"
trap 'status=$?; ((status == 0)) || end_session' EXIT

if [[ -z "$display" ]]; then
    # The X server picks a free display and names it (-displayfd); it
    # outlives this script, so nothing of it holds ctest's pipes.
    exec 3>"$folder/display"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        </dev/null >"$folder/xvfb.log" 2>&1 &
    echo $! >"$folder/xvfb.pid"
    exec 3>&-
    for _ in $(seq 200); do
        [[ -s "$folder/display" ]] && break
        sleep 0.05
    done
    [[ -s "$folder/display" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
    display=":$(head -n1 "$folder/display")"
fi

export WINEPREFIX="$folder/prefix" WINEDEBUG=-all DISPLAY="$display"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The prefix's Wine server, started here so that its id is known: it stays
# while the session lasts, and every program of the prefix runs under it.
"$server_sh" start "$WINEPREFIX" --persistent >"$folder/wine-server.id"
wineboot --init >"$folder/wineboot.log" 2>&1
cat >"$folder/env" <<EOF
export WINEPREFIX='$WINEPREFIX' DISPLAY='$display'
EOF
echo "Wine session: prefix $WINEPREFIX, display $display"
