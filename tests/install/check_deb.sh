#!/usr/bin/env bash
# Builds the Debian package of the build in BUILD_DIR into a temporary folder and checks its
# name, version, maintainer, the Depends that dpkg-shlibdeps worked out, and its contents; and
# that with SOURCE_DATE_EPOCH set (here to RELEASE_DATE) a second build of it is the same, byte
# for byte.
# Exits 77 (skipped) when the packaging tools are not installed.
set -euo pipefail
build=$1 id=$2 version=$3 release_date=$4

source "$(dirname "$0")/common.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps file

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
epoch=$(date -u -d "$release_date" +%s)
log=$(cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$out" 2>&1) || fail "cpack:
$log"

shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, found ${#debs[@]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "trindeln_${version}-1_$(dpkg --print-architecture).deb" ] ||
  fail "unexpected file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trindeln ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version is $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/trindeln "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/doc/trindeln/copyright ./usr/share/doc/trindeln/changelog.Debian.gz \
            ./usr/share/man/man1/trindeln.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -E 'test_|bench_' <<<"$contents"; then
  fail "the package holds test or benchmark programs"
fi

# Made again a second later: the same sources give the same package.
sleep 1
log=$(cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$out/again" 2>&1) || fail "cpack:
$log"
cmp -s "$deb" "$out/again/$(basename "$deb")" || fail "a second build of the package differs from the first"
echo "Debian package: ok ($depends)"
