#!/usr/bin/env bash
# The installer under Wine, silently (/S), as a school lab's script runs it:
# it installs the program into the user's own programs folder, with a
# Start-menu entry «NAME» and an entry in the list of installed programs,
# without administrator's rights, and its
# uninstaller, silently, takes all of that away again.
#
#   installer_under_wine.sh SETUP.EXE NAME
#
# A Wine prefix of the test's own on a private X display; both end with it.
# Each step has a Wine server of its own (tests/windows/wine_server.sh), which
# ends by itself once the step's last program has and the registry is on
# disk, as `wineserver -w` would wait for; it is ended by its id if the test
# stops first.
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
setup="$1"
name="$2"
fail() { session_fail "$@"; }
[[ -f "$setup" ]] || fail "no installer $setup (scripts/package-windows.sh makes it)"

session_start
start_x 1024x768x24
server_sh="$(dirname "$0")/wine_server.sh"
prefix="$session_dir/prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
server=""
end_wine() {
    [[ -z "$server" ]] || "$server_sh" end "$server" "$prefix"
    session_end
}
trap end_wine EXIT
# Runs one step's program in a server of its own, until that server ends.
in_own_server() {
    server="$("$server_sh" start "$prefix")"
    "$@"
    "$server_sh" wait "$server" 120
    "$server_sh" end "$server" "$prefix"
    server=""
}

in_own_server wineboot --init
in_own_server wine "$setup" /S
user="$(ls "$prefix/drive_c/users" | grep -vx Public | head -n1)"
home="$prefix/drive_c/users/$user"
folder="$home/AppData/Local/Programs/arithmisi"
link="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk"
key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\arithmisi'

[[ -f "$folder/arithmisi.exe" ]] || fail "no arithmisi.exe in the user's programs folder"
[[ -f "$folder/uninstall.exe" ]] || fail "no uninstaller"
[[ -f "$folder/platforms/qwindows.dll" ]] || fail "no Windows platform plugin"
[[ -f "$link" ]] || fail "no Start-menu entry «$name»"
grep -qi "^\[$key\]" "$prefix/user.reg" || fail "no entry in the list of installed programs"
grep -A12 -i "^\[$key\]" "$prefix/user.reg" | grep -q '"QuietUninstallString"=.*/S' ||
    fail "the installed programs' entry has no silent uninstall"
! grep -qi 'arithmisi' "$prefix/system.reg" || fail "the installer wrote to the machine's registry"
echo "installed: $(find "$folder" -type f | wc -l) files, the Start-menu entry and the uninstall entry"

# The uninstaller copies itself away and waits for nothing: its server ends
# once the copy has.
in_own_server wine "$folder/uninstall.exe" /S
[[ ! -e "$folder" ]] || fail "the uninstaller left $(find "$folder" | head -5 | tr '\n' ' ')"
[[ ! -e "$link" ]] || fail "the uninstaller left the Start-menu entry"
! grep -qi "^\[$key\]" "$prefix/user.reg" || fail "the uninstaller left the uninstall entry"
echo "uninstalled: nothing left"
