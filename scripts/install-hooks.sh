#!/usr/bin/env bash
# Opt-in: installs a git pre-commit hook in this clone that refuses a commit
# whose staged C++ files are not formatted by .clang-format, and names them;
# `scripts/format.sh` (or the build's `format` target) formats them. Run once;
# `git commit --no-verify` passes the hook by. An existing hook of another
# kind is kept and left alone.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
hooks="$(git rev-parse --git-path hooks)"
hook="$hooks/pre-commit"
marker="# arithmisi: format check"
if [[ -e "$hook" ]] && ! grep -qF "$marker" "$hook"; then
    echo "install-hooks.sh: $hook exists and is not ours; left as it is" >&2
    exit 1
fi
mkdir -p "$hooks"
cat >"$hook" <<'HOOK'
#!/usr/bin/env bash
# arithmisi: format check (scripts/install-hooks.sh)
set -euo pipefail
top="$(git rev-parse --show-toplevel)"
staged=()
while IFS= read -r -d '' file; do
    staged+=("$file")
done < <(git diff --cached --name-only --diff-filter=ACMR -z -- '*.cpp' '*.h')
((${#staged[@]} > 0)) || exit 0
# The staged contents, not what the working tree holds besides.
check="$(mktemp -d)"
trap 'rm -rf "$check"' EXIT
cp "$top/.clang-format" "$check/"
for file in "${staged[@]}"; do
    mkdir -p "$check/$(dirname "$file")"
    git show ":$file" >"$check/$file"
done
if ! (cd "$check" && "$top/scripts/format.sh" --check "${staged[@]}"); then
    echo "pre-commit: not formatted by .clang-format; run scripts/format.sh (or the format target)" >&2
    exit 1
fi
HOOK
chmod +x "$hook"
echo "installed $hook"
