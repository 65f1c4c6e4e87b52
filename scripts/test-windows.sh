#!/usr/bin/env bash
# Runs what scripts/build-windows.sh built under Wine: every test program;
# quill.exe and the sample generator end to end against the Linux build
# (tests/windows/test_quill_exe.sh); and those of the Linux tool's end-to-end
# tests that need no Qt, no symbolic links and no file modes, with quill.exe
# in place of quill. Wine gets a prefix of its own in a temporary folder and one
# wineserver for the whole run, so that each program starts in a fraction of
# a second. Needs the Linux build's quill and sample (scripts/build.sh).
# Usage: scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(cd "${QUILL_WINDOWS_BUILD_DIR:-build-windows}" && pwd)
LINUX_BUILD=$(cd "${QUILL_BUILD_DIR:-build}" && pwd)
for needed in "$LINUX_BUILD/src/cli/quill" "$LINUX_BUILD/samples/sample.dat" "$BUILD_DIR/src/cli/quill.exe"; do
  [ -e "$needed" ] || { echo "test-windows.sh: $needed is missing" >&2; exit 1; }
done

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all LC_ALL=C.UTF-8
# No display, no Mono or Gecko installers: console programs need none.
unset DISPLAY WAYLAND_DISPLAY
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WORK=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$WORK"
}
trap cleanup EXIT
wineserver -p
# The prefix is made by the first program; its one-time noise is dropped.
wine cmd /c exit >/dev/null 2>&1 || true

failed=()
run_logged() {  # NAME COMMAND...: runs the command, shows its log on failure
  local name=$1
  shift
  if "$@" >"$WORK/$name.log" 2>&1; then
    echo "ok    $name"
  else
    echo "FAIL  $name"
    cat "$WORK/$name.log"
    failed+=("$name")
  fi
}
# The end-to-end tests start Wine hundreds of times; under a heavy load one
# start in many hundreds has been seen to end with status 1 and no output.
# Such a test is run a second time and, when that passes, shown as "flaky"
# with the first run's log, never passed over in silence.
run_end_to_end() {  # NAME COMMAND...
  local name=$1
  if "${@:2}" >"$WORK/$name.log" 2>&1; then
    echo "ok    $name"
    return
  fi
  mv "$WORK/$name.log" "$WORK/$name.first.log"
  run_logged "$@"
  if [ "${failed[-1]:-}" != "$name" ]; then
    echo "flaky $name: its first run failed:"
    tail -5 "$WORK/$name.first.log"
  fi
}

for program in "$BUILD_DIR"/tests/test_*.exe; do
  name=$(basename "$program" .exe)
  run_logged "$name" wine "$program" --gtest_brief=1
done

# quill.exe as scripts call it: a command that runs it under Wine.
cat >"$WORK/quill" <<WRAPPER
#!/bin/sh
exec wine "$BUILD_DIR/src/cli/quill.exe" "\$@"
WRAPPER
chmod +x "$WORK/quill"
run_end_to_end quill_exe bash tests/windows/test_quill_exe.sh "$WORK/quill" "$LINUX_BUILD" \
  "wine $BUILD_DIR/samples/make_sample.exe"
for test in dump build_set_diff resave_check editing_tools layout check_findings; do
  run_end_to_end "cli_test_$test" bash "tests/cli/test_$test.sh" "$WORK/quill" "$LINUX_BUILD"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Under Wine, ${#failed[@]} failed: ${failed[*]}" >&2
  exit 1
fi
echo "Under Wine, everything passed."
