#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# into build-fuzz/ and runs each on its seed corpus for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_EACH] [HARNESS...]   (default 300 s each, every harness)
# CI runs it with a short time. New inputs found go to build-fuzz/corpus/<harness>/; a crash is
# written as build-fuzz/crash-<harness>-*, and the run fails. Commit a crash's input to
# fuzz/corpus/<harness>/ once the fault is mended, so that it stays a regression input.
# The mutations start from a fixed seed (MAHJONG_FUZZ_SEED, default 1), so that a CI run explores
# the same inputs each time and a red run can be repeated; set another seed (0: from the clock)
# for a longer search of new ground.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-300}"
shift || true
seed="${MAHJONG_FUZZ_SEED:-1}"

scripts/install-deps.sh --fuzz
jobs="${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMAHJONG_FUZZ=ON -DMAHJONG_SANITIZE=ON -DMAHJONG_BUILD_TESTS=OFF -DMAHJONG_BUILD_BENCH=OFF \
    >/dev/null
cmake --build build-fuzz --target fuzzers -j "$jobs"

harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
    for source in fuzz/*.cpp; do
        name="$(basename "$source" .cpp)"
        [[ "$name" == FuzzSupport ]] || harnesses+=("$name")
    done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
printf '%-16s %10s %12s %8s\n' harness execs/s executions result
for name in "${harnesses[@]}"; do
    work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    report="build-fuzz/fuzz-$name.log"
    # New inputs land in the first folder; the committed seeds are only read.
    if "build-fuzz/fuzz/fuzz_$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" \
        -seed="$seed" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crash-$name-" >"$report" 2>&1; then
        result=ok
    else
        result=FAILED
        failed+=("$name")
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$report" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$report" | tail -1)"
    printf '%-16s %10s %12s %8s\n' "$name" "${rate:-?}" "${runs:-?}" "$result"
done

if [[ ${#failed[@]} -gt 0 ]]; then
    for name in "${failed[@]}"; do
        echo "--- $name (build-fuzz/fuzz-$name.log) ---"
        tail -40 "build-fuzz/fuzz-$name.log"
    done
    exit 1
fi
