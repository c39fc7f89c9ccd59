#!/usr/bin/env bash
# Formats every C++ file of the project by .clang-format, in place; with
# --check it changes nothing and fails, naming each file and line, where a
# file is not formatted. Files may be given; otherwise every C++ file git
# knows (files given are taken from the current directory). The build's `format` and `format_check` targets, the pre-commit hook
# (scripts/install-hooks.sh) and continuous integration all run this.
#   format.sh [--check] [FILE...]
set -euo pipefail
mode=(-i)
if [[ "${1:-}" == --check ]]; then
    mode=(--dry-run --Werror)
    shift
fi
if (($# > 0)); then
    printf '%s\0' "$@" | xargs -0 clang-format "${mode[@]}"
else
    cd "$(dirname "${BASH_SOURCE[0]}")/.."
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
fi
