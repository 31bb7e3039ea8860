#!/usr/bin/env bash
# Installs the build into a fresh prefix, builds examples/ against the
# installed package as an outside project would, and runs each example
# until it has shown its window.
# Usage: example_programs_test.sh BUILD_DIR SOURCE_DIR DESIGNER_PLUGIN_SUBDIR
set -euo pipefail
build_dir=$1
source_dir=$2
plugin_subdir=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log"
test -f "$prefix/include/dotsmith/DotDisplay.h"
test -f "$prefix/include/dotsmith/AnalogMeter.h"
ls "$prefix/$plugin_subdir"/*dotsmithwidgetsplugin*.so >/dev/null

# Each widget brings only what it needs: no editor or configurator at all,
# no font or display code with the gauge.
fail() { echo "$*" >&2; exit 1; }
targets=$(find "$prefix" -name DotsmithWidgetsTargets.cmake)
if grep -Eq 'Dotsmith::(editor|meter)\b' "$targets"; then fail "editor or configurator exported"; fi
meter_links=$(sed -n '/^set_target_properties(Dotsmith::AnalogMeter /,/^)/p' "$targets" |
    grep INTERFACE_LINK_LIBRARIES) || fail "no link libraries for the gauge"
if grep -Eq 'fontdata|charsets|DotDisplay|Dotsmith::platform[^c]' <<<"$meter_links"; then
    fail "the gauge links more than it needs: $meter_links"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir/examples" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >"$work/configure.log"
cmake --build "$work/build" -j2 >"$work/build.log" || { cat "$work/build.log"; exit 1; }

# A consumer's own names are its own: the installed headers declare no
# enumerators in the global namespace, and generic header names are
# reachable only under dotsmith/. Both include forms work together.
mkdir "$work/probe"
cat >"$work/probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES CXX)
find_package(DotsmithWidgets 1.0 REQUIRED)
add_library(probe OBJECT probe.cpp)
target_link_libraries(probe PRIVATE Dotsmith::DotDisplay Dotsmith::AnalogMeter)
CMAKE
cat >"$work/probe/probe.cpp" <<'CPP'
#include <dotsmith/DotDisplay.h>
#include <DotDisplay.h>
#include <AnalogMeter.h>
#if __has_include(<Errors.h>) || __has_include(<Events.h>)
#error generic header names reach the consumer
#endif
#if !__has_include(<dotsmith/Errors.h>) || !__has_include(<dotsmith/Events.h>)
#error the headers under dotsmith/ are missing
#endif
#include <dotsmith/FontFile.h>
#include <dotsmith/GraphicObjects.h>
enum ConsumerNames { mat5x7, Hitachi, CustomFont, pix2x2, spRound, frNone };
static_assert(DotDisplayTypes::Hitachi != DotDisplayTypes::mat5x7);
static_assert(Dotsmith::GlyphPixelOn != Dotsmith::GlyphPixelOff);
CPP
# Every constant the installed headers declare outside a class is declared
# again by the consumer: one that reached the global namespace clashes.
sed -nE 's/^constexpr [^=(]* ([A-Za-z_][A-Za-z0-9_]*) = .*/[[maybe_unused]] constexpr int \1 = 0;/p' \
    "$prefix/include/dotsmith/"*.h | sort -u >>"$work/probe/probe.cpp"
grep -Eq 'int (clBlack|GlyphPixelOn|FontHeaderSize) ' "$work/probe/probe.cpp" ||
    fail "no constants found in the installed headers"
cmake -S "$work/probe" -B "$work/probe/build" -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" \
    >"$work/probe.log"
cmake --build "$work/probe/build" >>"$work/probe.log" 2>&1 || { cat "$work/probe.log"; exit 1; }

for example in dotdisplay_example analogmeter_example; do
    QT_QPA_PLATFORM=offscreen timeout 60 "$work/build/$example" --grab "$work/$example.png"
    test -s "$work/$example.png"
    echo "$example ran"
done
