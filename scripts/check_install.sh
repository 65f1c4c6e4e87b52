#!/usr/bin/env bash
# Checks what the build installs and packages, against the plain build of
# scripts/build.sh (nothing is built a second time): installs into a
# temporary DESTDIR and checks the files, validates the desktop entry, the
# AppStream metadata, the file type (on a copy of the MIME database), the
# manual pages and the bash completion, runs the installed programs' --version,
# then makes the Debian package, inspects it, unpacks it and reads the sample
# circuit with the unpacked quill.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath "${QUILL_BUILD_DIR:-build}")
SAMPLE="$BUILD_DIR/samples/sample.dat"
ID=org.zentrovale.Quillandrix
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "check_install: FAIL: $*" >&2; exit 1; }

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
[ -n "$VERSION" ] || fail "no project version in $BUILD_DIR/CMakeCache.txt"

# --- cmake --install into a DESTDIR ---------------------------------------
ROOT="$WORK/root"
DESTDIR="$ROOT" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
SHARE="$ROOT/usr/share"
for file in usr/bin/quillandrix usr/bin/quill \
  usr/share/applications/$ID.desktop usr/share/mime/packages/$ID.xml \
  usr/share/metainfo/$ID.metainfo.xml usr/share/icons/hicolor/scalable/apps/$ID.svg \
  usr/share/man/man1/quill.1.gz usr/share/man/man1/quillandrix.1.gz \
  usr/share/bash-completion/completions/quill; do
  [ -f "$ROOT/$file" ] || fail "$file is not installed"
done
for size in 16 32 48 64 128 256; do
  icon="$SHARE/icons/hicolor/${size}x${size}/apps/$ID.png"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size-pixel PNG"
done
"$ROOT/usr/bin/quill" --version | grep -qx "quill $VERSION" || fail "installed quill --version does not print $VERSION"
env -u DISPLAY -u WAYLAND_DISPLAY "$ROOT/usr/bin/quillandrix" --version | grep -qx "quillandrix $VERSION" ||
  fail "installed quillandrix --version does not print $VERSION"

# --- validators --------------------------------------------------------------
desktop-file-validate "$SHARE/applications/$ID.desktop" || fail "desktop-file-validate refused the desktop entry"
grep -qx "Exec=quillandrix %f" "$SHARE/applications/$ID.desktop" || fail "the desktop entry does not open a file"
appstreamcli validate --no-net "$SHARE/metainfo/$ID.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }
grep -q "<release version=\"$VERSION\"" "$SHARE/metainfo/$ID.metainfo.xml" || fail "the metainfo lacks release $VERSION"

# The file type, on a copy of the MIME database: well formed, accepted, and
# claiming *.dat below the default weight of 50, as a binary type.
xmllint --noout "$SHARE/mime/packages/$ID.xml" || fail "the MIME file is not well-formed XML"
mkdir -p "$WORK/mime/packages"
cp "$SHARE/mime/packages/$ID.xml" "$WORK/mime/packages/"
update-mime-database "$WORK/mime" >"$WORK/mime.log" 2>&1 ||
  { cat "$WORK/mime.log" >&2; fail "update-mime-database refused the MIME file"; }
grep -qx "10:application/x-gp3-track:\*\.dat" "$WORK/mime/globs2" || fail "*.dat is not claimed with weight 10"
grep -q 'sub-class-of type="application/octet-stream"' "$WORK/mime/application/x-gp3-track.xml" ||
  fail "the track type is not a sub-class of application/octet-stream"
mime_types=$(sed -n 's/^MimeType=//p' "$SHARE/applications/$ID.desktop" | tr ';' '\n' | grep .)
[ "$mime_types" = "application/x-gp3-track" ] || fail "the desktop entry opens '$mime_types'"

# --- manual pages: no warnings, and every command and option of quill ---------
for page in quill quillandrix; do
  zcat "$SHARE/man/man1/$page.1.gz" >"$WORK/$page.1"
  warnings=$(groff -man -Tutf8 -ww -z "$WORK/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
sed 's/\\-/-/g; s/\\f[BIPR]//g' "$WORK/quill.1" >"$WORK/quill.1.text"
help=$("$ROOT/usr/bin/quill" --help | sed -n 's/^  quill //p')
[ -n "$help" ] || fail "quill --help lists no commands"
while read -r command usage; do
  grep -q "^\.B $command " "$WORK/quill.1.text" || fail "quill.1 does not describe '$command'"
  for option in $(tr ' []()|' '\n' <<<"$usage" | grep -xE -- '--?[a-z][-a-z0-9]*'); do
    grep -q -- "^\.B $command .*$option" "$WORK/quill.1.text" || fail "quill.1 lacks '$option' of '$command'"
  done
done <<<"$help"

# --- bash completion, driven as bash-completion drives it ----------------------
[ -f /usr/share/bash-completion/bash_completion ] || fail "bash-completion is needed (scripts/setup.sh)"
completion() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    compopt() { :; }   # only valid inside a real completion
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _quill; echo "${COMPREPLY[*]}"' completion "$SHARE/bash-completion/completions/quill" "$@"
}
export PATH="$ROOT/usr/bin:$PATH"
check_completion() {
  local want=$1; shift
  local got; got=$(completion "$@")
  [ "$got" = "$want" ] || fail "completing '$*' gave '$got', expected '$want'"
}
check_completion "diff dump" quill d
check_completion "import-gp2 import-magic" quill im
check_completion "--version" quill --v
check_completion "--force --in-place -o" quill set f.dat -
check_completion "--background --background-fit --background-place --force --layers --select --size" \
  quill render f.dat --
check_completion "track,pit" quill render f.dat --layers track,p
check_completion "0 1 2 3" quill texture f.dat 3 --palette ""
check_completion "centre stretch" quill render f.dat --background-fit ""

# --- the Debian package ---------------------------------------------------
package=$(scripts/package.sh "$WORK/deb" 2>"$WORK/package.log") || { cat "$WORK/package.log" >&2; fail "package.sh failed"; }
case "$package" in */quillandrix_${VERSION}_*.deb) ;; *) fail "the package is named $package" ;; esac
info=$(dpkg-deb --info "$package")
grep -qx " Version: $VERSION" <<<"$info" || fail "the package's version is not $VERSION"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins; do
  grep -q "\b$dependency\b" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
dpkg-deb -x "$package" "$WORK/unpacked"
for file in usr/bin/quillandrix usr/share/applications/$ID.desktop usr/share/mime/packages/$ID.xml \
  usr/share/icons/hicolor/48x48/apps/$ID.png usr/share/man/man1/quill.1.gz; do
  [ -f "$WORK/unpacked/$file" ] || fail "the package lacks /$file"
done
[ -f "$SAMPLE" ] || fail "$SAMPLE is missing: build the 'sample' target"
"$WORK/unpacked/usr/bin/quill" dump "$SAMPLE" >"$WORK/sample.json" || fail "the packaged quill cannot dump the sample"
jq -e '.trackSectors | length > 0' "$WORK/sample.json" >/dev/null || fail "the packaged quill's dump has no track sectors"
echo "check_install: the installation and the package $(basename "$package") are sound"
