#!/usr/bin/env bash
# Fails when anything under src/core includes a Qt header: the core is
# standard C++ only.
root=${1:-$(dirname "$0")/..}
hits=$(grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/[^>"]*|q[a-z]+\.h)[>"]' "$root/src/core" || true)
if [ -n "$hits" ]; then
  echo "src/core must not include Qt headers:"
  echo "$hits"
  exit 1
fi
echo "src/core includes no Qt header"
