#!/usr/bin/env bash
# Installs the build with cmake --install, once into a staging DESTDIR under
# the /usr prefix (as a package build does) and once straight into a prefix of
# its own, and checks that every file lands in its standard place there, and
# that a desktop's menu search finds the installed entry.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
# shellcheck source-path=SCRIPTDIR source=installed_tree.sh
source "$(dirname "${BASH_SOURCE[0]}")/installed_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== DESTDIR=<staging> with prefix /usr"
DESTDIR=$work/staging cmake --install "$build" --prefix /usr >"$work/staging.log" ||
    { cat "$work/staging.log" >&2; fail "cmake --install into DESTDIR failed"; }
check_installed_tree "$work/staging" usr "$version"
# appstream's own look at the installed tree: the entry and the menu entry it launches.
appstreamcli validate-tree --no-net --strict "$work/staging" >"$work/tree.log" 2>&1 ||
    { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree rejects the installed tree"; }

# The menu finds the installed entry by the words a student types, in Greek
# with and without accents and in English, under a Greek locale and others.
for locale in el_GR.UTF-8 en_US.UTF-8 C; do
    env -i PATH="$PATH" LANG="$locale" HOME="$work" XDG_DATA_HOME="$work/nothing" \
        XDG_DATA_DIRS="$work/staging/usr/share" XDG_CONFIG_HOME="$work/nothing" \
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/menu_search.py" "$work/staging/usr/share" ||
        fail "the menu does not find the installed entry as it should"
done

echo "== prefix <own directory>"
cmake --install "$build" --prefix "$work/prefix" >"$work/prefix.log" ||
    { cat "$work/prefix.log" >&2; fail "cmake --install into a prefix failed"; }
check_installed_tree "$work/prefix" "" "$version"

echo "installed tree as expected in both"
