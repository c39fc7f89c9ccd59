# shellcheck shell=bash
# Checks of an installed copy of the program, shared by the install test and
# the package test. Sourced; the caller has `set -euo pipefail`.

app_id=gr.arithmisi.Arithmisi
# The fixed sizes the icon is installed at, beside its SVG.
icon_sizes=(16 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check_installed_tree TOP PREFIX VERSION
# TOP is the directory the install wrote into (a DESTDIR, or the prefix
# itself when PREFIX is empty); PREFIX is the prefix inside it, e.g. usr.
# Every file must be in its standard place, and nothing else may be there.
check_installed_tree() {
    local top=$1 prefix=${2:+$2/} version=$3
    local root=$top/$prefix

    local expected actual size pngs=()
    for size in "${icon_sizes[@]}"; do
        pngs+=("${prefix}share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
    expected=$(printf '%s\n' \
        "${prefix}bin/arithmisi" \
        "${prefix}share/applications/$app_id.desktop" \
        "${prefix}share/doc/arithmisi/changelog.gz" \
        "${prefix}share/doc/arithmisi/copyright" \
        "${prefix}share/man/man1/arithmisi.1.gz" \
        "${prefix}share/icons/hicolor/scalable/apps/$app_id.svg" \
        "${pngs[@]}" \
        "${prefix}share/metainfo/$app_id.metainfo.xml" | LC_ALL=C sort)
    actual=$(cd "$top" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
    if [[ "$actual" != "$expected" ]]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "installed files differ from the expected ones (< expected, > installed) in $top"
    fi

    [[ -x "$root/bin/arithmisi" ]] || fail "bin/arithmisi is not executable"
    # Linked with -z now: every symbol bound at start-up (full RELRO).
    readelf -d "$root/bin/arithmisi" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' ||
        fail "bin/arithmisi is not linked with -z now"
    if readelf -d "$root/bin/arithmisi" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "the installed program carries a run path: $(readelf -d "$root/bin/arithmisi" |
            grep -E 'RPATH|RUNPATH')"
    fi

    # The menu entry starts the installed program and shows the installed icon.
    local desktop=$root/share/applications/$app_id.desktop
    local exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [[ -x "$root/bin/$exec" ]] || fail "Exec=$exec is not an installed program"
    [[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
        fail "Icon=$icon is not the installed icon"
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$icon.svg" ||
        fail "the installed icon is not an SVG drawing"
    # Each fixed size is a PNG of that size that shows something.
    local report
    for size in "${icon_sizes[@]}"; do
        report=$(/usr/bin/python3 -c '
import sys
from PIL import Image
image = Image.open(sys.argv[1])
alpha = image.convert("RGBA").getchannel("A")
print(image.format, "%dx%d" % image.size, "drawn" if alpha.getextrema()[1] > 0 else "empty")' \
            "$root/share/icons/hicolor/${size}x${size}/apps/$icon.png") ||
            fail "the ${size}x${size} icon cannot be read"
        [[ "$report" == "PNG ${size}x${size} drawn" ]] ||
            fail "the ${size}x${size} icon is not a drawn ${size}x${size} PNG: $report"
    done

    # The software-centre entry names itself and the menu entry by their files,
    # and lists this version as a release.
    local metainfo=$root/share/metainfo/$app_id.metainfo.xml
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" "$metainfo" ||
        fail "metainfo lists no dated release $version"
}
