#!/usr/bin/env bash
# The program reads no file and opens no network connection of its own: the
# real program runs under strace on a virtual X display, a student's short
# session is played on it with xdotool (start, type 101, convert, answer the
# three explanations, close the main screen, exit), and the trace is read:
#   - every path it opens, or tries to open, belongs to the system: shared
#     libraries, Qt's plugins, fonts and fontconfig, X11, locale and icon data,
#     /proc, /sys, /dev;
#   - nothing is opened for writing, created, renamed or removed outside the
#     runtime and cache folders that Qt and fontconfig keep;
#   - every socket is a local UNIX socket (the X server, the name service
#     cache, D-Bus), never AF_INET or AF_INET6;
#   - no other program is started.
# The session bus, the X server and everything they start are the test's own,
# and end with it.
#   no_files_no_network.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_bus "$@"
session_start
start_x 1280x1024x24

program="$(readlink -f "$1")"
program_dir="$(dirname "$program")"
# Built with the sanitizers, the leak check at exit cannot run under a tracer
# (it stops the program with a fatal error); leaks are the other tests' job.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
trace="$session_dir/trace"
fail() { session_fail "$@"; }

strace -f -qq -y -s 4096 -o "$trace" \
    -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,execve,execveat,socket,connect,bind \
    "$program" &
pid=$!
session_pids+=("$pid")

# --- the session -----------------------------------------------------------

gone() { # NAME-REGEX: waits until no visible window has that title
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

start="$(wait_window '^Form3$')"
[[ -n "$start" ]] || fail "the start screen never appeared"
sleep 1 # the first tick puts it in place
press "$start" Form3 Command1 # the start button
main="$(wait_window '^Form2$')"
[[ -n "$main" ]] || fail "the main screen never appeared"
press "$main" sarvon Text1 # the entry box
xdotool type --delay 50 101
press "$main" sarvon Command1 # convert
title='^ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ$'
answered=""
for n in 1 2 3; do
    # Each explanation is a new box (a new window): wait for it, then press
    # Enter until it goes, in case the key came before the box had the focus.
    box=""
    for _ in $(seq 100); do
        box="$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1 || true)"
        [[ -n "$box" && "$box" != "$answered" ]] && break
        box=""
        sleep 0.1
    done
    [[ -n "$box" ]] || fail "explanation $n never came"
    for _ in $(seq 10); do
        xdotool key Return
        sleep 0.3
        xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -qx "$box" || break
    done
    answered="$box"
done
gone "$title" || fail "a message box stayed open"
press "$main" sarvon Command5 # the main screen's OK
gone '^Form2$' || fail "the main screen did not close"
press "$start" Form3 Command2 # the exit button

status=0
wait "$pid" || status=$?
pid=""
[[ "$status" == 0 ]] || fail "the program ended with status $status"
echo "the session ran and the exit button ended the program"

# --- the trace ---------------------------------------------------------------

home="${HOME:-/root}"
runtime_dir="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
cache_dir="${XDG_CACHE_HOME:-$home/.cache}"
config_dir="${XDG_CONFIG_HOME:-$home/.config}"

# What may be read: everything below is data of the system or of Qt itself.
readable=(
    /lib/ /lib64/ /usr/lib/ /usr/lib64/ # shared libraries, Qt plugins, gconv, locales
    /etc/ld.so.cache /etc/ld.so.preload # the dynamic loader's cache
    /etc/fonts/ /usr/share/fontconfig/ /usr/share/fonts/ /usr/local/share/fonts/
    /var/cache/fontconfig/ "$cache_dir/fontconfig/" "$home/.fontconfig" "$home/.fonts"
    "$home/.local/share/fonts" # fontconfig: its configuration, the fonts, its caches
    /usr/share/X11/ "$home/.Xdefaults" "$home/.Xdefaults-$(uname -n)" "$home/.XCompose" "$config_dir/XCompose"
    "${XAUTHORITY:-$home/.Xauthority}" # libX11 and libxcb: locale and compose tables, resources, X authority
    /usr/share/icons/ /usr/share/pixmaps/ "$home/.icons" "$home/.local/share/icons" # cursors (libXcursor), Qt's icon themes
    /usr/X11R6/lib/X11/icons/ # where libXcursor 1.2.3 (Debian 13) also looks for cursors
    /usr/share/locale/ /usr/lib/locale/ /etc/localtime /usr/share/zoneinfo/ # the C library's locale and time zone
    /etc/nsswitch.conf /etc/passwd /etc/group /etc/host.conf /etc/gai.conf # the C library asking who the user is (home folder)
    /var/lib/dbus/machine-id /etc/machine-id # libdbus, which Qt uses for the session bus and accessibility
    /usr/share/mime/ /usr/share/glvnd/ /usr/share/drirc.d/ /etc/drirc # Qt's MIME data, the GL loader and its configuration
    /usr/share/qt6/ "$config_dir/QtProject" /etc/xdg/ # Qt's own data and logging rules
    "$config_dir/gtk-3.0/" /usr/share/themes/         # the GTK platform theme plugin
    "$runtime_dir" /proc/ /sys/ /dev/
)
# A folder of locales that the environment names (LOCPATH) is the C library's too.
[[ -z "${LOCPATH:-}" ]] || readable+=("${LOCPATH%/}/")
# Qt looks for plugin folders beside the program (none is there).
plugin_dirs="accessible|accessiblebridge|iconengines|imageformats|platforminputcontexts|platforms|platformthemes|styles|xcbglintegrations|generic|egldeviceintegrations"
# What may be written, created or removed: the runtime folder that Qt makes
# when none is given, the caches of fontconfig and Qt, and /dev/null.
writable=("$runtime_dir" "$cache_dir/fontconfig" /var/cache/fontconfig /dev/null)

starts_with_any() { # PATH PREFIX...
    local path="$1" prefix
    shift
    for prefix in "$@"; do
        prefix="${prefix%/}"
        [[ "$path" == "$prefix" || "$path" == "$prefix"/* ]] && return 0
    done
    return 1
}

problems=()
opened=0
while IFS= read -r line; do
    [[ "$line" =~ ^[0-9]+\ +([a-z0-9_]+)\((.*)$ ]] || continue
    call="${BASH_REMATCH[1]}"
    args="${BASH_REMATCH[2]}"
    case "$call" in
    socket | connect | bind)
        # Only local UNIX sockets; anything on AF_INET or AF_INET6 is a network.
        if [[ "$args" == *AF_INET* ]] || { [[ "$call" != socket ]] && [[ "$args" != *sa_family=AF_UNIX* ]]; } ||
            { [[ "$call" == socket ]] && [[ "$args" != AF_UNIX* ]]; }; then
            problems+=("not a local socket: $call($args")
        fi
        continue
        ;;
    execve | execveat)
        [[ "$args" =~ \"([^\"]*)\" ]] || continue
        what="${BASH_REMATCH[1]}"
        [[ "$what" == "$program" ]] ||
            problems+=("started another program: $what")
        continue
        ;;
    esac
    # The path: the first quoted argument, relative to the folder that strace
    # -y shows in front of it when it is not absolute.
    [[ "$args" =~ \"([^\"]*)\" ]] || continue
    path="${BASH_REMATCH[1]}"
    if [[ "$path" != /* ]]; then
        if [[ "$args" =~ ^[0-9]+\<([^\>]*)\>, ]]; then
            path="${BASH_REMATCH[1]}/$path"
        else
            problems+=("a path relative to the working folder: $call($args")
            continue
        fi
    fi
    opened=$((opened + 1))
    writes=no
    case "$call" in
    open | openat | openat2)
        [[ "$args" =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND ]] && writes=yes
        ;;
    *) writes=yes ;; # creat, truncate, mkdir, unlink, rename, link, symlink
    esac
    if [[ "$writes" == yes ]]; then
        starts_with_any "$path" "${writable[@]}" || problems+=("writes outside the caches: $call($args")
    elif [[ "$path" == "$program" ]] || [[ "$path" =~ ^"$program_dir"/($plugin_dirs)$ ]]; then
        :
    else
        starts_with_any "$path" "${readable[@]}" || problems+=("reads a file of its own: $call($args")
    fi
done <"$trace"

echo "$opened paths opened or tried, $(grep -c 'connect(' "$trace" || true) connections, all checked"
if ((${#problems[@]} > 0)); then
    printf '  %s\n' "${problems[@]}" | sort -u >&2
    fail "${#problems[@]} calls outside what the system and Qt need"
fi
echo "no file of its own, nothing written outside the caches, no network"
