# What every end-to-end test of quill starts with. A test sources it with its
# own arguments (QUILL BUILD_DIR):
#     . "$(dirname "$0")/preamble.sh" "$@"
# It stops at the first failure and sets QUILL, BUILD, SAMPLE (the sample
# circuit, built by the 'sample' target) and WORK (a scratch directory,
# removed on exit), and gives:
#     fail MESSAGE...        ends the test with MESSAGE
#     need_sample            fails unless the sample circuit is built
#     need_jq                fails unless jq is installed
#     status WANT ARGS...    runs quill ARGS, keeps its output in $WORK/out and
#                            $WORK/err, and fails unless it exits with WANT
#     norm FILE              FILE's dump without what every save changes
#                            (history, checksum, offsets, shape positions, the
#                            "Created" signature) and the reader's messages
set -euo pipefail
QUILL="$1"
BUILD="$2"
SAMPLE="$BUILD/samples/sample.dat"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
need_sample() { [ -f "$SAMPLE" ] || fail "$SAMPLE is missing: build the 'sample' target"; }
need_jq() { command -v jq >/dev/null || fail "jq is needed"; }

status() {
  local want=$1; shift
  local got=0
  "$QUILL" "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
  [ "$got" = "$want" ] || { cat "$WORK/err" >&2; fail "quill $* exited $got, expected $want"; }
}

norm() {
  "$QUILL" dump "$1" | jq -S 'del(.history, .fileChecksum, .sectionOffsets, .messages)
    | .objectShapes |= map(del(.fileOffset)) | .info |= map(select(.key != "Created"))'
}
