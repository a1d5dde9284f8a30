#!/usr/bin/env bash
# Installs the build into a fresh prefix, stripped as packagers install it,
# and checks the tree as a distribution would: every file in its place, the
# validators content, the programs answering --version and --help without a
# display, and a program without its data folder saying what it misses.
#
#   check_install.sh BUILD_DIR APP_ID VERSION [CONFIGURED_DATA_DIR]
set -euo pipefail
build=$1 id=$2 version=$3 configured=${4:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" --strip >/dev/null

expected=(
  bin/glyphwright bin/gwtool
  share/glyphwright/gwsk.skn share/glyphwright/gwed.html share/glyphwright/gwed-de.html share/glyphwright/gwed.css
  share/glyphwright/Languages/English.ini share/glyphwright/Languages/English.bmp
  share/glyphwright/Languages/German.ini share/glyphwright/Languages/German.bmp
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/glyphwright.1
  share/thumbnailers/glyphwright.thumbnailer
  share/doc/glyphwright/LICENSE share/doc/glyphwright/README.md share/doc/glyphwright/CHANGELOG.md
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "missing $f"; done
for p in glyphwright gwtool; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
  if readelf -S "$prefix/bin/$p" | grep -q '\.debug_info'; then fail "bin/$p is not stripped"; fi
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
"$(dirname "$0")/check_thumbnailer.py" "$prefix/share/thumbnailers/glyphwright.thumbnailer" \
  /usr/share/mime/packages/freedesktop.org.xml || fail "thumbnailer entry"
appstreamcli validate-tree --no-net "$prefix" >"$prefix/validate.log" 2>&1 || { cat "$prefix/validate.log"; fail "appstreamcli validate-tree"; }

# No display at all: --version and --help must not need one.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
out=$("${nodisplay[@]}" "$prefix/bin/glyphwright" --version) || fail "--version failed"
[ "$out" = "glyphwright $version" ] || fail "--version printed '$out'"
out=$("${nodisplay[@]}" "$prefix/bin/glyphwright" --help) || fail "--help failed"
case $out in "Usage: glyphwright [FILE]"*) ;; *) fail "--help printed '$out'";; esac
out=$("$prefix/bin/gwtool" --version) || fail "gwtool --version failed"
[ "$out" = "gwtool $version" ] || fail "gwtool --version printed '$out'"

# Without its data folder: stderr names it and every folder looked in, before
# any display is needed. (Not when the configured prefix holds an installed
# copy: the program would rightly find that one.)
if [ -n "$configured" ] && [ -f "$configured/Languages/English.ini" ]; then
  echo "install_tree: files, validators, --version and --help checked; $configured exists, missing data not tried"
  exit 0
fi
mv "$prefix/share/glyphwright" "$prefix/share/moved-away"
status=0
"${nodisplay[@]}" XDG_DATA_HOME="$prefix/home-data" XDG_DATA_DIRS="$prefix/nowhere" \
  "$prefix/bin/glyphwright" 2>"$prefix/stderr.log" >/dev/null || status=$?
[ "$status" -ne 0 ] || fail "started without its data folder"
for part in "data folder is missing" "  $prefix/share/glyphwright" "  $prefix/home-data/glyphwright" \
            "  $prefix/nowhere/glyphwright"; do
  grep -qF -- "$part" "$prefix/stderr.log" || { cat "$prefix/stderr.log"; fail "stderr lacks '$part'"; }
done
echo "install_tree: ${#expected[@]} files in place, validators content, --version and --help without a display"
