#!/usr/bin/env bash
# Builds the Debian package with cpack and lists it: the program, the desktop
# entry, the icon and the shipped data must be in it.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$1 source=$2 app=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.txt" 2>&1 ||
  { cat "$work/cpack.txt" >&2; fail "cpack"; }
deb=$(ls "$work"/canasta_*.deb) || fail "no package built"
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/list.txt"
for f in ./usr/bin/canasta "./usr/share/applications/$app.desktop" \
         "./usr/share/icons/hicolor/scalable/apps/$app.svg" "./usr/share/metainfo/$app.metainfo.xml" \
         "./usr/share/mime/packages/$app.xml" ./usr/share/man/man6/canasta.6.gz ./usr/share/canasta/; do
  grep -qxF "$f" "$work/list.txt" || fail "not in the package: $f"
done
if [ -d "$source/resources/share" ]; then
  while IFS= read -r f; do
    grep -qxF "./usr/share/canasta/${f#"$source/resources/share/"}" "$work/list.txt" ||
      fail "shipped file not in the package: $f"
  done < <(find "$source/resources/share" -type f)
fi
[ "$(dpkg-deb -f "$deb" Package)" = canasta ] || fail "package name"
dpkg-deb -f "$deb" Depends | grep -q kdegames-card-data-kf5 || fail "depends on the card decks"
echo "$(basename "$deb"): $(wc -l <"$work/list.txt") entries"
