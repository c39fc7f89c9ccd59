#!/usr/bin/env bash
# The Wine session one run of the Windows build's tests shares: a Wine prefix
# made fresh for the run, and an X server of its own (Wine
# draws its windows, and turns its message loop, only with a display). The
# first test of a run starts it, the last ends it (ctest fixtures, see
# cmake/WindowsTesting.cmake); each test's own program is started and ended
# by tests/windows/wine.sh.
#
#   wine_session.sh start FOLDER    makes FOLDER/prefix, starts the X server,
#                                   writes FOLDER/env (read by wine.sh)
#   wine_session.sh end FOLDER      ends what start started, by process id,
#                                   and removes FOLDER
set -euo pipefail
action="$1"
folder="$2"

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
    if [[ -f "$folder/env" ]]; then
        # shellcheck disable=SC1091
        source "$folder/env"
        # Every program of the prefix (the test programs' helpers: services,
        # the desktop window) goes with its Wine server: this prefix's only.
        WINEPREFIX="$folder/prefix" wineserver -k 2>/dev/null || true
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

# The X server picks a free display and names it (-displayfd); it outlives
# this script, so nothing of it holds ctest's pipes.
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

export WINEPREFIX="$folder/prefix" WINEDEBUG=-all DISPLAY="$display"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine starts the prefix's server itself, and the server ends when the
# prefix's last program has; `wineserver -k` at the end ends it and every
# program of this prefix (and of no other) if some are still there.
wineboot --init >"$folder/wineboot.log" 2>&1
cat >"$folder/env" <<EOF
export WINEPREFIX='$WINEPREFIX' DISPLAY='$display'
EOF
echo "Wine session: prefix $WINEPREFIX, display $display"
