#!/usr/bin/env bash
# The installer under Wine, silently (/S), as a school lab's script runs it:
# it installs the program into the user's own programs folder, with a
# Start-menu entry «NAME» and an entry in the list of installed programs,
# without administrator's rights, and its
# uninstaller, silently, takes all of that away again.
#
#   installer_under_wine.sh WINE-SH SETUP.EXE NAME
#
# A Wine prefix of the test's own on a private X display; both end with it.
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
wine_sh="$1"
setup="$2"
name="$3"
fail() { session_fail "$@"; }
[[ -f "$setup" ]] || fail "no installer $setup (scripts/package-windows.sh makes it)"

session_start
start_x 1024x768x24
# wine.sh makes the prefix in the folder it is given.
wine="$session_dir/wine"
prefix="$wine/build"
export WINEPREFIX="$prefix" WINEDEBUG=-all
end_wine() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; session_end; }
trap end_wine EXIT

"$wine_sh" "$wine" "" "$setup" /S
wineserver -w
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

# The uninstaller copies itself away and waits for nothing: the Wine server
# ends once it has.
"$wine_sh" "$wine" "" "$folder/uninstall.exe" /S
wineserver -w
[[ ! -e "$folder" ]] || fail "the uninstaller left $(find "$folder" | head -5 | tr '\n' ' ')"
[[ ! -e "$link" ]] || fail "the uninstaller left the Start-menu entry"
! grep -qi "^\[$key\]" "$prefix/user.reg" || fail "the uninstaller left the uninstall entry"
echo "uninstalled: nothing left"
