#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format
# says (clang-format-14). The command catalogue, a table laid out by hand for
# reading, is left out.
# With --fix, formats the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-clang-format-14}
command -v "$FORMAT" >/dev/null || { echo "$FORMAT is not installed"; exit 1; }
excluded=(
  src/core/commands/command_catalogue.cpp
  src/core/commands/command_catalogue.h
)
files=()
while IFS= read -r file; do
  skip=0
  for e in "${excluded[@]}"; do [ "$file" = "$e" ] && skip=1; done
  [ "$skip" = 1 ] || files+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$FORMAT" -i "${files[@]}"
  exit 0
fi
# One clang-format per batch of files, as many at a time as there are cores.
status=0
messages=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 50 -P "$(nproc)" "$FORMAT" --dry-run --Werror 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 0 ]; then
  bad=$(printf '%s\n' "$messages" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -z "$bad" ]; then
    printf '%s\n' "$messages"
    echo "$FORMAT failed"
    exit 1
  fi
  echo "Not formatted (scripts/check_format.sh --fix formats them):"
  printf '  %s\n' $bad
  exit 1
fi
echo "every C++ file is formatted"
