#!/usr/bin/env bash
# Installs the game into a temporary prefix, checks the desktop files with the
# freedesktop validators, and starts the installed program with a fresh
# per-user folder: it must find its card pictures, its manual, its sounds and
# music, and every file shipped in resources/share.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$1 source=$2 app=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$app.desktop
metainfo=$prefix/share/metainfo/$app.metainfo.xml
for f in bin/canasta bin/canasta-cli "share/applications/$app.desktop" \
         "share/icons/hicolor/scalable/apps/$app.svg" "share/mime/packages/$app.xml" \
         "share/metainfo/$app.metainfo.xml" share/man/man6/canasta.6.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -d "$prefix/share/canasta" ] || fail "no share/canasta folder"

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "categories"
grep -qx 'Exec=canasta %f' "$desktop" || fail "Exec line with a file argument"
grep -qx "Icon=$app" "$desktop" || fail "icon"
grep -qx 'MimeType=application/x-canasta-saved-game;' "$desktop" || fail "MIME type of the entry"
# The MIME database built from the installed type knows ".can" files.
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >"$work/mime.txt" 2>&1 ||
    { cat "$work/mime.txt" >&2; fail "update-mime-database"; }
  grep -q ':application/x-canasta-saved-game:\*\.can$' "$prefix/share/mime/globs2" ||
    fail "*.can is not a Canasta saved game in the MIME database"
fi
grep -q '<screenshot' "$metainfo" || fail "screenshot reference"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app.svg" || fail "icon is no SVG"

# The installed program, started from its prefix with nobody's settings.
mkdir -p "$work/home"
out=$(cd "$work" && CANASTA_HOME="$work/home" QT_QPA_PLATFORM=offscreen \
        "$prefix/bin/canasta" --check-data) || { echo "$out" >&2; fail "--check-data"; }
echo "$out"
grep -qx 'backs 10 of 10' <<<"$out" || fail "card backs"
grep -qx 'faces ok' <<<"$out" || fail "card faces"
grep -qx 'help ok' <<<"$out" || fail "manual"
grep -Eqx 'sounds ([1-9][0-9]*) of \1' <<<"$out" || fail "event sounds"
grep -Eqx 'music .* ok' <<<"$out" || fail "music"
shipped=0
[ -d "$source/resources/share" ] && shipped=$(find "$source/resources/share" -type f | wc -l)
share_line=$(grep -m1 '^share ' <<<"$out") || fail "no share folder found"
[ "$share_line" = "share $prefix/share/canasta $shipped files" ] ||
  fail "share folder: '$share_line', expected $prefix/share/canasta with $shipped files"
