#!/usr/bin/env bash
# debian/control's Build-Depends and the [build] part of the package list name
# the same packages, on every release the list is written for: the list is
# what scripts/run.sh and scripts/test.sh install before a build, Build-Depends
# what dpkg-buildpackage demands. Each name of the list is in exactly one
# relation of Build-Depends (alone, or as one of its alternatives), and each
# relation holds exactly one name of the list, except that the packages every
# Debian build has (build-essential's: g++...) are only in the list and the
# package build's own (debhelper-compat) only in Build-Depends.
#   build_depends_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# One relation a line, its alternatives separated by "|", without versions or
# architectures, as dpkg's own parser reads them.
relations() {
    perl -MDpkg::Deps -e '
        my $deps = deps_parse($ARGV[0], build_dep => 1, reduce_arch => 0)
            or die "cannot parse: $ARGV[0]\n";
        for my $relation ($deps->get_deps()) {
            my @names = map { $_->{package} }
                ($relation->isa("Dpkg::Deps::OR") ? $relation->get_deps() : ($relation));
            print join("|", @names), "\n";
        }' "$1"
}
build_depends=$(perl -MDpkg::Control::Info -e '
    print Dpkg::Control::Info->new(filename => $ARGV[0])->get_source()->{"Build-Depends"} // ""' \
    "$source_dir/debian/control")
[[ -n "$build_depends" ]] || fail "debian/control has no Build-Depends"
declared=$(relations "$build_depends" | grep -vx 'debhelper-compat')
essential=$(relations "$(dpkg-query -W -f='${Depends}' build-essential)" | tr '|' '\n')
[[ -n "$essential" ]] || fail "build-essential names no package"

releases=$(sed -n 's/^\[releases \(.*\)\]$/\1/p' "$source_dir/packaging/debian-packages.txt")
[[ -n "$releases" ]] || fail "the package list names no release"
for release in $releases; do
    listed=$("$source_dir/scripts/install-packages.sh" --print --release "$release" build)
    [[ -n "$listed" ]] || fail "$release: the list's [build] part is empty"
    for name in $listed; do
        in=$(awk -F'|' -v n="$name" '{ for (i = 1; i <= NF; i++) if ($i == n) c++ } END { print c + 0 }' <<<"$declared")
        if grep -qx -- "$name" <<<"$essential"; then
            ((in == 0)) || fail "$release: $name is build-essential's, yet in Build-Depends"
        else
            ((in == 1)) || fail "$release: $name of the list is in $in relations of Build-Depends, not 1"
        fi
    done
    while IFS= read -r relation; do
        held=$(tr '|' '\n' <<<"$relation" | grep -cxF -f <(printf '%s\n' $listed) || true)
        ((held == 1)) || fail "$release: Build-Depends' '$relation' holds $held names of the list's [build] part, not 1"
    done <<<"$declared"
    echo "$release: Build-Depends and the list's [build] part agree ($(wc -w <<<"$listed") names)"
done
