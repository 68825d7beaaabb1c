#!/bin/sh
# Runs the fuzz harnesses of the design readers (CONTRIBUTING.md, "Fuzzing").
#
#   tests/fuzz/run.sh [seconds] [target ...]
#
# With clang and its libFuzzer runtime, builds the libFuzzer programs in
# $FUZZ_BUILD_DIR (default build-fuzz) and runs each target for the given
# seconds (default: a smoke run of a few hundred inputs) on a copy of its seed
# corpus in $FUZZ_WORK_DIR (default $FUZZ_BUILD_DIR/work), so the committed
# seeds stay as they are. Findings are written there as crash-* files.
# Without clang, the seed corpora are replayed through the harnesses' entry
# points as the g++ build has them (build/bin/viron_fuzz_replay); so they
# are with FUZZ_REPLAY_ONLY=1.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-0}
[ $# -gt 0 ] && shift
targets=${*:-"dsg zmx otx len roundtrip"}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
work=${FUZZ_WORK_DIR:-$build/work}
jobs=${JOBS:-4}

has_libfuzzer() {
    [ "${FUZZ_REPLAY_ONLY:-0}" = 1 ] && return 1
    command -v clang++ >/dev/null 2>&1 || return 1
    probe=$(mktemp -d)
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$probe/p.cpp"
    ok=0
    clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 || ok=1
    rm -rf "$probe"
    return $ok
}

if ! has_libfuzzer; then
    echo "clang's libFuzzer is not installed: replaying the seed corpora through the harness entry points"
    replay=${BUILD_DIR:-$root/build}/bin/viron_fuzz_replay
    for t in $targets; do "$replay" "$here/corpus" "$t"; done
    exit 0
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DVIRON_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target viron_fuzzers

for t in $targets; do
    mkdir -p "$work/$t"
    if [ "$seconds" -gt 0 ]; then
        limit="-max_total_time=$seconds"
    else
        limit="-runs=300"
    fi
    echo "fuzz_$t ($limit)"
    (cd "$work" && "$build/bin/fuzz_$t" $limit -rss_limit_mb=2048 -max_len=8192 -timeout=20 \
        -print_final_stats=1 "$work/$t" "$here/corpus/$t" 2>"$work/$t.log") || {
        echo "fuzz_$t found a fault: see $work/$t.log and $work/crash-*" >&2
        tail -40 "$work/$t.log" >&2
        exit 1
    }
    grep -E "^(stat::number_of_executed_units|Done)" "$work/$t.log" || true
done
