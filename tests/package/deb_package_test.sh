#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds it, lintian finds no
# error, the desktop entries, metainfo and manual pages pass their
# checkers, the icons have their sizes, the programs carry no RPATH and run
# from the unpacked /usr/bin (the converter with its picture module), and the
# converter's page names every format and option its --help offers.
# Usage: deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$(realpath "$1")
version=$2
skipped=77

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "SKIPPED: dpkg-deb and dpkg-shlibdeps are missing, so no Debian package can be built here"
    exit $skipped
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build_dir" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/cpack/dotsmith_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/cpack")"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

for field in Depends Section Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks Qt: $(dpkg-deb -f "$deb" Depends)"

lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors"; }
echo "lintian: $(grep -c '^E:' "$work/lintian.log" || true) errors," \
    "$(grep -c '^W:' "$work/lintian.log" || true) warnings," \
    "$(grep -c '^I:' "$work/lintian.log" || true) notes"
grep -E '^[EWI]:' "$work/lintian.log" || true

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
for program in dotsmith meterbench dotsmith-convert; do
    [ -x "$root/usr/bin/$program" ] || fail "no /usr/bin/$program"
    if readelf -d "$root/usr/bin/$program" | grep -Eq 'RPATH|RUNPATH'; then
        fail "$program carries an RPATH"
    fi
    zcat "$share/man/man1/$program.1.gz" >"$work/$program.1"
    groff -man -ww -z "$work/$program.1" 2>"$work/groff.log"
    [ ! -s "$work/groff.log" ] || { cat "$work/groff.log"; fail "groff warns about $program(1)"; }
done
"$root/usr/bin/dotsmith-convert" --version | grep -qx "dotsmith-convert $version" ||
    fail "the packaged converter does not run"
# Pictures are written by a module the converter loads from beside itself.
"$root/usr/bin/dotsmith-convert" builtin:mat5x7 "$work/sheet.png" &&
    file "$work/sheet.png" | grep -q "PNG image data" ||
    fail "the packaged converter does not find its picture module"

desktop-file-validate "$share"/applications/*.desktop || fail "desktop-file-validate"
[ "$(ls "$share"/applications/*.desktop | wc -l)" -eq 2 ] || fail "two desktop entries expected"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"
mkdir -p "$work/data/mime/packages"
cp "$share"/mime/packages/*.xml "$work/data/mime/packages/"
XDG_DATA_DIRS="$work/data" update-mime-database "$work/data/mime" 2>"$work/mime.log"
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log"; fail "the MIME type does not parse"; }
grep -qx 'application/x-dotsmith-fnt' "$work/data/mime/types" || fail "no FNT type in the database"
grep -q 'application/x-dotsmith-fnt:\*\.fnt' "$work/data/mime/globs2" || fail "no *.fnt glob"
grep -aq 'application/x-dotsmith-fnt' "$work/data/mime/magic" || fail "no FNT magic rule"
grep -q '^MimeType=application/x-dotsmith-fnt;' "$share/applications/org.dotsmith.Dotsmith.desktop" ||
    fail "the desktop entry does not declare the FNT type"

for id in org.dotsmith.Dotsmith org.dotsmith.Meterbench; do
    [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon for $id"
    for size in 16 22 24 32 48 64 128 256; do
        png="$share/icons/hicolor/${size}x$size/apps/$id.png"
        file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
    done
done

# The converter's page against its --help: every format of the table and
# every option.
groff -man -Tascii -P-c -P-b -P-u "$work/dotsmith-convert.1" >"$work/convert-page.txt"
"$root/usr/bin/dotsmith-convert" --help >"$work/convert-help.txt"
# The help wraps its lines: read it as one.
formats=$(tr '\n' ' ' <"$work/convert-help.txt" | tr -s ' ' |
    sed -n 's/.*Output format: \([^.]*\)\. .*INPUT is a font file (\([^)]*\) by its extension).*/\1, \2/p; s/.*INPUT is a font file (\([^)]*\) by its extension).*Output format: \([^.]*\)\. .*/\1, \2/p' |
    tr ',' '\n' | tr -d ' ' | sort -u)
[ -n "$formats" ] || fail "no formats found in --help"
for format in $formats; do
    grep -qx "\.B $format" "$work/dotsmith-convert.1" || fail "dotsmith-convert(1) lists no format $format"
done
options=$(grep -o -- '--[a-z][a-z-]*' "$work/convert-help.txt" | sort -u)
for option in $options; do
    grep -qw -- "$option" "$work/convert-page.txt" || fail "dotsmith-convert(1) does not name $option"
done
echo "dotsmith-convert(1) names $(echo $formats | wc -w) formats and $(echo $options | wc -w) options"
