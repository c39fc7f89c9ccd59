#!/usr/bin/env bash
# Installs the Debian packages of packaging/debian-packages.txt that this
# release needs and that are not installed yet (as root, or through sudo).
#
#   scripts/install-packages.sh [--print] [--release CODENAME] [PART...]
#
# PART is a part of the list: build (what building needs), run (what running
# adds) or test (what testing adds); without one, every part. The release is
# this machine's (VERSION_CODENAME of /etc/os-release) unless --release names
# another. --print only prints the names, one a line, and installs nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
list="$here/packaging/debian-packages.txt"

print=0
release=""
parts=()
while (($#)); do
    case "$1" in
    --print) print=1 ;;
    --release)
        release=${2:?--release needs a code name}
        shift
        ;;
    -*)
        echo "usage: $0 [--print] [--release CODENAME] [build] [run] [test]" >&2
        exit 2
        ;;
    *) parts+=("$1") ;;
    esac
    shift
done
if [[ -z "$release" ]]; then
    # shellcheck source=/dev/null
    release="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
fi

# The names of the chosen parts for the release, in the order of the list.
# A part the list does not know is an error, so that a slip of the fingers
# cannot install less than was asked for; on a release it does not know, the
# names common to every release are all it can give.
names="$(awk -v release="$release" -v chosen="${parts[*]}" '
    BEGIN { n = split(chosen, c, " "); for (i = 1; i <= n; i++) want[c[i]] = 1 }
    /^[ \t]*(#|$)/ { next }
    /^\[/ {
        header = $0; gsub(/[][]/, "", header)
        k = split(header, h, " ")
        part = h[1]
        if (part == "releases") {
            for (i = 2; i <= k; i++) known_release[h[i]] = 1
            on = 0
            next
        }
        known_part[part] = 1
        on = (n == 0 || part in want)
        if (k > 1) {
            here = 0
            for (i = 2; i <= k; i++) if (h[i] == release) here = 1
            on = on && here
        }
        next
    }
    on { print $1 }
    END {
        for (p in want) if (!(p in known_part)) { print "no part [" p "] in the list" > "/dev/stderr"; exit 2 }
        if (!(release in known_release)) {
            printf "this is release \"%s\"; the list has names for", release > "/dev/stderr"
            for (r in known_release) printf " %s", r > "/dev/stderr"
            print " only: installing the names common to them" > "/dev/stderr"
        }
    }' "$list")"
mapfile -t wanted < <(printf '%s' "$names" | grep .)

if ((print)); then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for p in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
# apt gives up at once when another apt holds the package cache, which the
# Debian systems the tests make share with each other: installs there wait
# their turn on a lock of the cache's own.
"${sudo[@]}" flock /var/cache/apt/archives/lock env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"
