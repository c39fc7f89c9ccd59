#!/usr/bin/env bash
# Runs the README's test command in a clean Debian system of another release:
# makes a fresh minimal SUITE with debootstrap from the archive this machine's
# apt uses, copies the checkout in (the working tree without build/), and
# runs scripts/test.sh there as a new user would on a fresh system, which
# installs what the package list names and builds and runs every test.
#
#   scripts/test-in-debian.sh SUITE [COMMAND [ARG...]]
#     SUITE    a Debian code name: trixie, bookworm
#     COMMAND  run in the checkout instead of scripts/test.sh
#
# Needs root (debootstrap, chroot, mounts) and about 3 GB: in memory when
# more than 8 GB is available, else in /var/tmp. The new system lives in a
# mount and process namespace of its own: whatever is mounted for it is seen
# nowhere else, every process started in it is ended when the run ends, and
# its folder is removed, however the run ends (even killed). Downloaded
# packages are kept for the next run in ${ARITHMISI_CACHE:-/var/cache/arithmisi-ci}
# (scripts/debian-system.sh). KEEP_ROOT=1 keeps the system, made in
# /var/tmp then, for a look afterwards.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source-path=SCRIPTDIR source=debian-system.sh
source "$here/scripts/debian-system.sh"

say() { printf '[%5ds] %s\n' "$SECONDS" "$*"; }

if [[ "${1:-}" != --inside ]]; then
    (($# >= 1)) || {
        echo "usage: $0 SUITE [COMMAND [ARG...]]" >&2
        exit 2
    }
    [[ "$(id -u)" -eq 0 ]] || {
        echo "$0: debootstrap, chroot and mounts need root" >&2
        exit 1
    }
    command -v debootstrap >/dev/null || "$here/scripts/install-packages.sh" test
    work="$(mktemp -d /var/tmp/arithmisi-in-debian.XXXXXX)"
    inner=""
    finish() {
        local status=$?
        trap - EXIT INT TERM HUP
        if [[ -n "$inner" ]]; then
            # The namespace's first process unmounts what it mounted and ends;
            # should it not within ten seconds, killing unshare kills it.
            local first
            first="$(cat "/proc/$inner/task/$inner/children" 2>/dev/null || true)"
            [[ -z "$first" ]] || kill -TERM $first 2>/dev/null || true
            for _ in $(seq 100); do
                kill -0 "$inner" 2>/dev/null || break
                sleep 0.1
            done
            kill -KILL "$inner" 2>/dev/null || true
            wait "$inner" 2>/dev/null || true
        fi
        # The namespace, and every mount in it, is gone with its processes;
        # this folder holds no mount of this machine's own.
        if grep -qF " $work/" /proc/mounts; then
            echo "something is still mounted under $work; left it in place" >&2
        elif [[ "${KEEP_ROOT:-0}" == 1 ]]; then
            echo "kept the system in $work/root"
        else
            rm -rf --one-file-system "$work"
        fi
        exit "$status"
    }
    trap finish EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
    # PID 1 of the new process namespace is this script again; when it ends,
    # the kernel ends whatever is left in the namespace, and with the last
    # process the mount namespace and its mounts go.
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
        "${BASH_SOURCE[0]}" --inside "$work" "$@" &
    inner=$!
    status=0
    wait "$inner" || status=$?
    inner=""
    exit "$status"
fi

# --- inside the namespace ----------------------------------------------------
shift
work=$1 suite=$2
shift 2
(($# > 0)) || set -- scripts/test.sh
root="$work/root"
mkdir "$root"
trap 'debian_system_unmount "$root"; ! mountpoint -q "$root" || umount "$root" || umount -l "$root"' EXIT
# In memory when the machine has room to spare (the system and its build take
# about 3 GB): faster to fill, and gone at once at the end.
available_kb="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)"
if [[ "${KEEP_ROOT:-0}" != 1 ]] && ((available_kb > 8 * 1024 * 1024)); then
    mount -t tmpfs -o size=6g,mode=755 tmpfs "$root"
fi
trap 'exit 143' TERM HUP INT

read -r archive security <<<"$(debian_system_archives)"
say "making a minimal $suite from $archive${security:+ (security: $security)}"
debian_system_make "$suite" "$root"
debian_system_mount "$root"
say "$suite made: $(. "$root/etc/os-release" && echo "$PRETTY_NAME")"

# The checkout as it stands: the files git knows and the new ones it does not
# ignore, without build/.
mkdir "$root/src"
(
    cd "$here"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e "$f" || -L "$f" ]] && printf '%s\0' "$f"; done |
        tar --null --files-from=- -cf -
) | tar -xf - -C "$root/src"
say "checkout copied in; running: $*"

# In the background, so that a signal to this script is answered at once.
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
    TERM="${TERM:-dumb}" LANG=C.UTF-8 ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    /bin/bash -c 'cd /src && exec "$@"' command "$@" &
wait $! || status=$?
say "$* ended with status $status"
# What the archive no longer has leaves the package cache, under the lock
# the installs of other runs take (see install-packages.sh).
chroot "$root" flock /var/cache/apt/archives/lock apt-get autoclean -qq >/dev/null 2>&1 || true
exit "$status"
