#!/usr/bin/env bash
# Builds the libFuzzer programs of tests/fuzz with clang in build-fuzz and
# runs each for SECONDS (default 60), starting from its seeds in
# tests/fuzz/corpus. Prints the executions of each and where the inputs of
# any crash were saved; fails when one crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac

scripts/install-deps.sh --fuzz
build=build-fuzz
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DDOTSMITH_BUILD_FUZZ=ON -DDOTSMITH_BUILD_BENCH=OFF "${launcher[@]}" >"$build/build.log" 2>&1 ||
    { cat "$build/build.log"; exit 1; }
cmake --build "$build" --target fuzzers -j"$(nproc)" >>"$build/build.log" 2>&1 ||
    { tail -50 "$build/build.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
failed=0
printf '%-20s %14s  %s\n' target executions result
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    program="$build/tests/fuzz/fuzz_$name"
    [ -x "$program" ] || { echo "fuzz_$name was not built" >&2; failed=1; continue; }
    # Inputs found on the way stay in the build folder; the seeds are not touched.
    corpus="$build/corpus/$name"
    crashes="$build/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    log="$build/fuzz_$name.log"
    if "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
        "$corpus" "$seeds" >"$log" 2>&1; then
        result=clean
    else
        result="CRASH: inputs in $crashes, log in $log"
        failed=1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    printf '%-20s %14s  %s\n' "fuzz_$name" "${executions:-?}" "$result"
done
exit "$failed"
