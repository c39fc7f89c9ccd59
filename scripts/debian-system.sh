# shellcheck shell=bash
# A clean Debian system in a folder, made with debootstrap from the archive
# this machine's apt already uses, for running a command in a release other
# than the machine's own (sourced by scripts/test-in-debian.sh; any script
# that needs a Debian 13 system to build in can source it the same way).
#
#   debian_system_make SUITE ROOT   makes ROOT (as root): a minimal SUITE,
#                                   its apt sources, no services started
#   debian_system_mount ROOT        mounts /proc, /sys, /dev, a private
#                                   /dev/pts and /dev/shm, and the package
#                                   cache over ROOT/var/cache/apt/archives
#   debian_system_unmount ROOT      unmounts all of it, deepest first
#
# Call them inside a mount namespace of the caller's own (unshare --mount
# --propagation private), so that nothing mounted there is seen outside it
# and a killed caller leaves no mount behind.
#
# The downloaded packages are kept between runs in
# ${ARITHMISI_CACHE:-/var/cache/arithmisi-ci}/debs-SUITE. A package file is
# named by its version and apt checks it against the archive's index, which is
# always fetched afresh, so the cache only saves downloads: a package the
# archive no longer has is still missing.

debian_system_cache="${ARITHMISI_CACHE:-/var/cache/arithmisi-ci}"

# The URIs of this machine's apt sources that serve its own release and its
# security updates (from one-line or deb822 files in /etc/apt/sources.list
# and /etc/apt/sources.list.d/), as "ARCHIVE SECURITY". The new system takes
# its packages from the same places.
debian_system_archives() {
    local release archive security
    # shellcheck source=/dev/null
    release="$(. /etc/os-release && echo "${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}")"
    archive="$(debian_system_uri_for "$release")"
    security="$(debian_system_uri_for "$release-security")"
    if [[ -z "$archive" ]]; then
        echo "no apt source of this machine serves $release" >&2
        return 1
    fi
    echo "$archive ${security:--}"
}

debian_system_uri_for() {
    local suite=$1 f
    {
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f "$f" ]] || continue
            awk -v suite="$suite" '
                $1 == "deb" {
                    i = 2
                    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                    if ($(i + 1) == suite) print $i
                }' "$f"
        done
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$f" ]] || continue
            awk -v suite="$suite" '
                BEGIN { RS = ""; FS = "\n" }
                {
                    uris = ""; suites = ""; enabled = 1
                    for (j = 1; j <= NF; j++) {
                        if ($j ~ /^URIs:/) { uris = $j; sub(/^URIs:[ \t]*/, "", uris) }
                        if ($j ~ /^Suites:/) { suites = $j; sub(/^Suites:/, "", suites) }
                        if ($j ~ /^Enabled:[ \t]*no/) enabled = 0
                    }
                    if (enabled && (" " suites " ") ~ ("[ \t]" suite "[ \t]")) {
                        split(uris, u, " "); print u[1]
                    }
                }' "$f"
        done
    } | head -n 1
}

debian_system_make() {
    local suite=$1 root=$2 archive security
    read -r archive security <<<"$(debian_system_archives)"
    local debs="$debian_system_cache/debs-$suite"
    mkdir -p "$debs/partial"
    # Systems made at the same time share the cache: one fills it at a time
    # (apt inside takes the same lock, see install-packages.sh).
    if ! flock "$debs/lock" debootstrap --variant=minbase --cache-dir="$debs" "$suite" "$root" \
        "$archive" >"$root.debootstrap.log" 2>&1; then
        tail -n 20 "$root.debootstrap.log" >&2
        echo "debootstrap could not make $suite from $archive" >&2
        return 1
    fi
    {
        echo "deb $archive $suite main"
        echo "deb $archive $suite-updates main"
        [[ "$security" == - ]] || echo "deb $security $suite-security main"
    } >"$root/etc/apt/sources.list"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Nothing installed there starts a service, and dpkg does not wait for
    # the disk: the system lives as long as one run.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
    # The files apt downloads stay in the cache, which apt-get clean would
    # otherwise empty after each install.
    echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' \
        >"$root/etc/apt/apt.conf.d/keep-downloads"
}

debian_system_mount() {
    local root=$1 suite
    suite="$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-unknown}")"
    mkdir -p "$debian_system_cache/debs-$suite/partial"
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount --bind "$debian_system_cache/debs-$suite" "$root/var/cache/apt/archives"
}

debian_system_unmount() {
    local root=$1 m
    for m in var/cache/apt/archives dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$m" 2>/dev/null; then
            umount "$root/$m" || umount -l "$root/$m" || true
        fi
    done
}
