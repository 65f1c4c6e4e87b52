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
bad=()
for file in "${files[@]}"; do
  "$FORMAT" --dry-run --Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done
if [ "${#bad[@]}" -gt 0 ]; then
  echo "Not formatted (scripts/check_format.sh --fix formats them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "every C++ file is formatted"
