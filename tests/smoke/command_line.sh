#!/usr/bin/env bash
# The program's command line, as a user at a terminal and a packager's tools
# meet it, under Greek and other locales:
#   - --help, -h, --help-all, --version and -v print on standard output and
#     end with 0, without a display;
#   - an option neither the program nor Qt knows, or an argument, is refused
#     in one line on standard error, with status 2;
#   - Qt's own options (-platform, -display, -style, -reverse) keep their
#     meaning: Qt takes them before the refusal, and the program starts on the
#     X display -display names.
# Greek wherever the locale asks for Greek first.
#   command_line.sh PATH-TO-PROGRAM VERSION
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
program="$1" version="$2"
fail() { session_fail "$@"; }

# The program as a user starts it, by its name.
mkdir -p "$session_dir/bin"
ln -s "$(readlink -f "$program")" "$session_dir/bin/arithmisi"
export PATH="$session_dir/bin:$PATH"
unset LANGUAGE LC_ALL LC_MESSAGES LANG

# The Greek and the English locale the runs below name. Where the machine
# has not generated one of them, the test makes both in its own folder
# (localedef) and points the C library there (LOCPATH, which also keeps it
# from the machine's locale archive, hence both).
for name in el_GR en_US; do
    locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" && continue
    mkdir -p "$session_dir/locales"
    for made in el_GR en_US; do
        localedef -i "$made" -f UTF-8 "$session_dir/locales/$made.UTF-8" 2>"$session_dir/localedef.log" ||
            { cat "$session_dir/localedef.log" >&2; fail "localedef could not make $made.UTF-8"; }
    done
    export LOCPATH="$session_dir/locales"
    break
done
for name in el_GR en_US; do
    [[ "$(LC_ALL=$name.UTF-8 locale charmap 2>/dev/null)" == UTF-8 ]] ||
        fail "the locale $name.UTF-8 is not usable"
done

# run ENVIRONMENT... -- ARGUMENT...: the program's status, standard output and
# standard error, in $status, $out and $err.
run() {
    local environment=()
    while [[ "$1" != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    status=0
    env "${environment[@]}" arithmisi "$@" >"$session_dir/out" 2>"$session_dir/err" </dev/null || status=$?
    out=$(cat "$session_dir/out")
    err=$(cat "$session_dir/err")
}

# answers WHAT STATUS: the status, and nothing on standard error.
answers() {
    [[ "$status" == "$2" ]] || fail "$1: status $status, not $2 (standard error: $err)"
    [[ -z "$err" ]] || fail "$1: wrote to standard error: $err"
}
# shows WHAT LINE: the line is among those written on standard output.
shows() {
    grep -qxF -- "$2" <<<"$out" || fail "$1: no line '$2' in:"$'\n'"$out"
}
# refuses WHAT LINE: status 2, nothing on standard output, this one line on
# standard error.
refuses() {
    [[ "$status" == 2 ]] || fail "$1: status $status, not 2 (standard error: $err)"
    [[ -z "$out" ]] || fail "$1: wrote to standard output: $out"
    [[ "$err" == "$2" ]] || fail "$1: said '$err', not '$2'"
}

english_locales=("LANG=en_US.UTF-8" "LANG=C" "LC_ALL=C.UTF-8" "LANG=el_GR.UTF-8 LC_ALL=en_US.UTF-8"
    "LANG=el_GR.UTF-8 LANGUAGE=en:el" "")
greek_locales=("LANG=el_GR.UTF-8" "LANG=el_GR.UTF-8 LC_ALL=el_GR.UTF-8" "LANG=en_US.UTF-8 LC_ALL=el_GR.UTF-8"
    "LANG=el_GR.UTF-8 LC_MESSAGES=el_GR.UTF-8" "LANG=en_US.UTF-8 LANGUAGE=el:en")

for locale in "${english_locales[@]}" "${greek_locales[@]}"; do
    # shellcheck disable=SC2086 # the words of the locale
    set -- $locale
    what="${locale:-no locale}"
    for option in --version -v; do
        run "$@" -- "$option"
        answers "$what $option" 0
        [[ "$out" == "arithmisi $version" ]] || fail "$what $option: '$out', not 'arithmisi $version'"
    done
done

for locale in "${english_locales[@]}"; do
    # shellcheck disable=SC2086
    set -- $locale
    what="${locale:-no locale}"
    for option in --help -h; do
        run "$@" -- "$option"
        answers "$what $option" 0
        shows "$what $option" "Usage: arithmisi [options]"
        shows "$what $option" "  -h, --help     Displays help on commandline options."
        shows "$what $option" "  -v, --version  Displays version information."
    done
    run "$@" -- --help-all
    answers "$what --help-all" 0
    shows "$what --help-all" "  --platform <platformName[:options]>  QPA plugin. See QGuiApplication"
    run "$@" -- -platform offscreen --bogus
    refuses "$what --bogus" "arithmisi: Unknown option 'bogus'. (arithmisi --help lists the options)"
    run "$@" -- -platform offscreen --bogus -x
    refuses "$what --bogus -x" "arithmisi: Unknown options: bogus, x. (arithmisi --help lists the options)"
    run "$@" -- -platform offscreen -style Fusion -reverse extra
    refuses "$what extra" "arithmisi: Unexpected argument 'extra'. (arithmisi --help lists the options)"
done

for locale in "${greek_locales[@]}"; do
    # shellcheck disable=SC2086
    set -- $locale
    what="$locale"
    for option in --help -h; do
        run "$@" -- "$option"
        answers "$what $option" 0
        shows "$what $option" "Χρήση: arithmisi [επιλογές]"
        shows "$what $option" "Επιλογές:"
        shows "$what $option" "  -h, --help     Εμφανίζει βοήθεια για τις επιλογές της γραμμής εντολών."
        shows "$what $option" "  -v, --version  Εμφανίζει την έκδοση του προγράμματος."
    done
    run "$@" -- --help-all
    answers "$what --help-all" 0
    shows "$what --help-all" "  --platform <platformName[:options]>  Το πρόσθετο QPA, το σύστημα παραθύρων."
    run "$@" -- -platform offscreen --bogus
    refuses "$what --bogus" "arithmisi: Άγνωστη επιλογή 'bogus'. (οι επιλογές: arithmisi --help)"
    run "$@" -- -platform offscreen --bogus -x
    refuses "$what --bogus -x" "arithmisi: Άγνωστες επιλογές: bogus, x. (οι επιλογές: arithmisi --help)"
    run "$@" -- -platform offscreen -style Fusion -reverse extra
    refuses "$what extra" "arithmisi: Απρόσμενο όρισμα 'extra'. (οι επιλογές: arithmisi --help)"
done
echo "help, version and refusals as expected under ${#english_locales[@]} English and ${#greek_locales[@]} Greek locales"

# -display names the X display when DISPLAY does not: Qt takes it, the
# refusal comes after it, and without a refusal the program starts there.
start_x 1024x768x24
display=$DISPLAY
unset DISPLAY
run LANG=en_US.UTF-8 -- -display "$display" --bogus
refuses "-display $display --bogus" "arithmisi: Unknown option 'bogus'. (arithmisi --help lists the options)"
env LANG=en_US.UTF-8 arithmisi -display "$display" >"$session_dir/out" 2>&1 </dev/null &
pid=$!
session_pids+=("$pid")
wid=$(DISPLAY=$display wait_window '^Form3$')
[[ -n "$wid" ]] || fail "with -display $display the start screen never appeared: $(cat "$session_dir/out")"
echo "with -display $display the start screen appeared"
kill "$pid" && wait "$pid" || true

# What Qt says while it starts is held until it has started, then said: a
# start that goes on still tells of a setting Qt did not understand.
env LANG=en_US.UTF-8 QT_SCALE_FACTOR_ROUNDING_POLICY=nothing-of-that-name arithmisi \
    -display "$display" >"$session_dir/out" 2>&1 </dev/null &
pid=$!
session_pids+=("$pid")
wid=$(DISPLAY=$display wait_window '^Form3$')
[[ -n "$wid" ]] || fail "with a rounding policy Qt does not know, no start screen: $(cat "$session_dir/out")"
grep -qF "Unknown scale factor rounding policy: nothing-of-that-name" "$session_dir/out" ||
    fail "Qt's word on the rounding policy went unsaid: $(cat "$session_dir/out")"
echo "Qt's warning during a start that went on was said"
