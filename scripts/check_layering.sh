#!/usr/bin/env bash
# Fails when an include runs back up the libraries, or when two folders of the
# editor include each other. The libraries are folders of src/: core (standard
# C++), map and text (on core), ui (on core and map) and cli (on core, map and
# text). Inside ui, a folder never includes one that includes it back
# (directly or round a loop), so each can be read and tested from the bottom up.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/src"

allowed() {  # library -> the libraries it may include
  case "$1" in
    core) echo "core" ;;
    map) echo "core map" ;;
    text) echo "core text" ;;
    ui) echo "core map ui" ;;
    cli) echo "core map text cli" ;;
    *) echo "" ;;
  esac
}

failed=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -E 's/.*#\s*include\s*"([^"]+)".*/\1/' <<<"$line")
  from_dir=$(dirname "$file")
  from_lib=${from_dir%%/*}
  target_dir=$(dirname "$target")
  [ "$target_dir" = "." ] && continue  # a file of its own folder
  target_lib=${target_dir%%/*}
  if ! grep -qw "$target_lib" <<<"$(allowed "$from_lib")"; then
    echo "$file includes $target: $from_lib may include only $(allowed "$from_lib")"
    failed=1
  fi
  if [ "$from_lib" = ui ] && [ "$target_lib" = ui ] && [ "$from_dir" != "$target_dir" ]; then
    echo "$from_dir $target_dir" >>"$edges"
  fi
done < <(grep -rE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"' core map text ui cli 2>/dev/null)

loops=$(sort -u "$edges" | tsort 2>&1 >/dev/null || true)
if [ -n "$loops" ]; then
  echo "folders of src/ui include each other:"
  echo "$loops"
  sort -u "$edges" | sed 's/^/  includes: /'
  failed=1
fi
[ "$failed" -eq 0 ] && echo "every include runs down the libraries; the ui folders form no loop"
exit "$failed"
