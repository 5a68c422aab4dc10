#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary prefix and checks that exactly the program,
# its desktop entry, icon, metadata, copyright, changelog and manual page are laid out, and that
# the desktop entry and the metadata validate. Exits 77 (skipped) when a validator is missing.
set -euo pipefail
build=$1 id=$2 version=$3

source "$(dirname "$0")/common.sh"
need_tools desktop-file-validate appstreamcli

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

expected="bin/trindeln
share/applications/$id.desktop
share/doc/trindeln/changelog.Debian.gz
share/doc/trindeln/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/trindeln.1.gz
share/metainfo/$id.metainfo.xml"
actual=$(find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the expected layout:
$(diff <(echo "$expected") <(echo "$actual") || true)"
[ -x bin/trindeln ] || fail "bin/trindeln is not executable"

desktop=share/applications/$id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
# Not even a hint: two main categories, say, put the program twice in some menus.
[ -z "$report" ] || fail "desktop-file-validate has something to say about $desktop:
$report"
# One main category, and the program's window is no terminal's.
for line in "Exec=trindeln" "Icon=$id" "Categories=Education;Physics;" "Terminal=false" \
            "Name=Trindeln" "Name[sv]=Trindeln"; do
  grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done
for key in 'Comment' 'Comment\[sv\]'; do
  grep -qE "^$key=.+" "$desktop" || fail "$desktop has no $key"
done

metainfo=share/metainfo/$id.metainfo.xml
for check in validate validate-tree; do
  target=$metainfo
  [ "$check" = validate-tree ] && target=.
  report=$(appstreamcli "$check" --no-net --pedantic "$target" 2>&1) ||
    fail "appstreamcli $check: $report"
  # --pedantic lists even the smallest hint; none is wanted.
  if grep -E '^[EWIP]: ' <<<"$report"; then
    fail "appstreamcli $check complains"
  fi
done
grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo has another id"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "$metainfo has no release entry for version $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"
grep -q '<svg' "share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is no SVG"
gzip -dc share/man/man1/trindeln.1.gz | grep -q "^\.TH TRINDELN 1 .*\"Trindeln $version\"" ||
  fail "the manual page is not that of version $version"
gzip -dc share/doc/trindeln/changelog.Debian.gz | head -1 | grep -qF "trindeln ($version-" ||
  fail "the changelog does not start with version $version"

# Compressed without a file name or a time stamp in the gzip header (flag bit 3 clear, the
# four bytes of the time zero), so that the same sources give the same files, byte for byte.
for gz in share/man/man1/trindeln.1.gz share/doc/trindeln/changelog.Debian.gz; do
  read -r magic1 magic2 method flags t1 t2 t3 t4 < <(od -An -tu1 -N8 "$gz")
  [ "$magic1 $magic2 $method" = "31 139 8" ] || fail "$gz is not gzip-compressed"
  (( (flags & 8) == 0 )) || fail "$gz carries a file name in its gzip header"
  [ "$t1$t2$t3$t4" = 0000 ] || fail "$gz carries a time stamp in its gzip header"
done

# The changelog's date is a real one, and its weekday is that date's.
trailer=$(gzip -dc share/doc/trindeln/changelog.Debian.gz | grep -m1 '^ -- ') ||
  fail "the changelog has no trailer line"
stamp=${trailer##*>  }
day=${stamp#*, }
actual=$(LC_ALL=C date -u -R -d "$day" 2>/dev/null) || fail "the changelog's date $stamp is no date"
[ "$actual" = "$stamp" ] || fail "the changelog's date $stamp should read $actual"
echo "install layout and validators: ok"
