#!/usr/bin/env bash
# Shows that the Debian package installs and starts on a clean Debian system
# of the release it was built on (this machine's, Debian 12 or 13): makes a
# fresh root of that release with debootstrap, installs the package there with
# apt-get (which brings in its dependencies, and only those: no recommended
# packages), checks that the program finds every library, its SVG plugins and
# its font, then starts it under Xvfb inside that root and waits for the title
# screen's window (Form3). Ends the program and Xvfb, purges the package and
# checks that none of its files is left, then removes the root.
#
# Slow (a few minutes, most of it debootstrap) and needs root, so it is not
# part of CI. Make the package first with scripts/package.sh.
#
# Usage: scripts/check-package-clean-debian.sh [PACKAGE.deb]
#   default PACKAGE: build/deb/arithmisi_*.deb
# Environment:
#   SUITE      the release to make (default: this machine's)
#   KEEP_ROOT  1 keeps the new root for a look afterwards
# The root comes from the archive this machine's apt sources use
# (scripts/debian-system.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

say() { printf '[%4ds] %s\n' "$SECONDS" "$*"; }
die() {
    say "FAILED: $*" >&2
    exit 1
}

[[ "$(id -u)" -eq 0 ]] || die "debootstrap and chroot need root"

if (($# > 0)); then
    deb=$1
else
    shopt -s nullglob
    debs=("$here"/build/deb/arithmisi_*.deb)
    shopt -u nullglob
    ((${#debs[@]} == 1)) ||
        die "expected one build/deb/arithmisi_*.deb (found ${#debs[@]}): run scripts/package.sh"
    deb=${debs[0]}
fi
[[ -f "$deb" ]] || die "no package $deb"

command -v debootstrap >/dev/null || "$here/scripts/install-packages.sh"

# The apt sources of this machine are read as the test systems read them.
# shellcheck source=scripts/debian-system.sh
source "$here/scripts/debian-system.sh"

# shellcheck source=/dev/null
suite=${SUITE:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
read -r mirror security <<<"$(debian_system_archives)" || die "no archive in this machine's apt sources"
[[ "$security" != - ]] || security=""

work=$(mktemp -d /var/tmp/arithmisi-clean-debian.XXXXXX)
root=$work/root

# Unmounts whatever this script mounted under the root; removes the root only
# once nothing is mounted there any more, and never crosses into a mount.
cleanup() {
    local m
    for m in "$root/dev/shm" "$root/dev/pts" "$root/proc"; do
        if mountpoint -q "$m" 2>/dev/null; then
            umount "$m" || umount -l "$m" || true
        fi
    done
    if [[ "${KEEP_ROOT:-0}" == 1 ]]; then
        say "kept the root in $root"
    elif grep -q " $work/" /proc/mounts; then
        say "something is still mounted under $work; left it in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

say "package: $deb"
say "mirror: $mirror${security:+, security: $security}"
say "debootstrap $suite (minbase) into $root ..."
mkdir -p "$root"
# Its apt sources, and no service started inside it.
debian_system_make "$suite" "$root" || die "debootstrap could not make the root from $mirror"
say "debootstrap done"

mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" || say "(no devpts; apt does without)"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
[[ -c "$root/dev/null" ]] || die "the new root has no /dev/null"

cp "$deb" "$root/tmp/"
cat >"$root/tmp/check-inside.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin
cd /tmp
started=()
stop_started() {
    local p
    for p in "${started[@]}"; do
        kill "$p" 2>/dev/null || true
    done
    for p in "${started[@]}"; do
        wait "$p" 2>/dev/null || true
    done
}
trap stop_started EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

echo "-- apt-get update"
apt-get update -q >/tmp/apt-update.log 2>&1 || { cat /tmp/apt-update.log; exit 1; }
echo "-- apt-get install ./$(ls arithmisi_*.deb)"
apt-get install -y -q --no-install-recommends ./arithmisi_*.deb >/tmp/apt-install.log 2>&1 ||
    { tail -n 30 /tmp/apt-install.log; fail "the package does not install"; }
grep -E '^[0-9]+ upgraded' /tmp/apt-install.log || true

echo "-- what the program needs at run time"
if ldd /usr/bin/arithmisi | grep 'not found'; then
    fail "libraries missing"
fi
plugins=$(dirname "$(dpkg -L libqt6gui6 | grep '/plugins/platforms/libqxcb.so$')")/..
for p in platforms/libqxcb.so iconengines/libqsvgicon.so imageformats/libqsvg.so; do
    [[ -f "$plugins/$p" ]] || fail "Qt plugin $p is not installed"
done
fc-list | grep -q 'LiberationSans-Regular' || fail "Liberation Sans is not installed"
for f in /usr/share/applications/gr.arithmisi.Arithmisi.desktop \
    /usr/share/icons/hicolor/scalable/apps/gr.arithmisi.Arithmisi.svg \
    /usr/share/metainfo/gr.arithmisi.Arithmisi.metainfo.xml; do
    [[ -f "$f" ]] || fail "$f is not installed"
done
echo "libraries, the xcb and SVG plugins, Liberation Sans and the desktop files are there"

echo "-- apt-get install xvfb x11-utils"
apt-get install -y -q --no-install-recommends xvfb x11-utils >/tmp/apt-x.log 2>&1 ||
    { tail -n 30 /tmp/apt-x.log; fail "xvfb does not install"; }

# Xvfb picks a free display itself and writes its number on fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>/tmp/display 2>/tmp/xvfb.log &
started+=($!)
for _ in $(seq 50); do
    [[ -s /tmp/display ]] && break
    sleep 0.2
done
[[ -s /tmp/display ]] || { cat /tmp/xvfb.log; fail "Xvfb did not start"; }
export DISPLAY=:$(cat /tmp/display)
echo "-- Xvfb on $DISPLAY; starting arithmisi"

QT_DEBUG_PLUGINS=1 arithmisi >/tmp/arithmisi.log 2>&1 &
app=$!
started=("$app" "${started[@]}")
found=""
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || { tail -n 30 /tmp/arithmisi.log; fail "arithmisi ended by itself"; }
    found=$(xwininfo -root -tree | grep '"Form3"' || true)
    [[ -n "$found" ]] && break
    sleep 0.2
done
[[ -n "$found" ]] || { tail -n 30 /tmp/arithmisi.log; fail "no Form3 window appeared"; }
echo "window: $(sed 's/^ *//' <<<"$found")"
grep -q 'libqsvgicon.so" loaded library' /tmp/arithmisi.log ||
    fail "the SVG icon engine was not loaded"
echo "the SVG icon engine was loaded"

kill "$app"
wait "$app" 2>/dev/null || true
started=("${started[@]:1}")
echo "-- arithmisi ended"

echo "-- apt-get purge arithmisi"
dpkg-query -L arithmisi | while read -r f; do [[ -d "$f" ]] || echo "$f"; done >/tmp/files
[[ -s /tmp/files ]] || fail "dpkg lists no file of the package"
apt-get purge -y -q arithmisi >/tmp/apt-purge.log 2>&1 ||
    { tail -n 30 /tmp/apt-purge.log; fail "the package does not purge"; }
if dpkg-query -W -f='${Status}\n' arithmisi 2>/dev/null | grep -qv '^$'; then
    fail "dpkg still knows the package after the purge: $(dpkg-query -W -f='${Status}' arithmisi)"
fi
while read -r f; do
    [[ ! -e "$f" ]] || fail "$f is left after the purge"
done </tmp/files
echo "purged: none of its $(wc -l </tmp/files) files is left"
INSIDE

say "installing and starting the program inside the root ..."
if ! chroot "$root" /bin/bash /tmp/check-inside.sh; then
    die "the check inside the clean root failed"
fi
say "PASSED: the package installs on a clean $suite, shows its title screen and purges"
