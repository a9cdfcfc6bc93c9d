#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# into build-fuzz/ and runs each on its seed corpus for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_EACH] [HARNESS...]   (default 300 s each, every harness)
# CI runs it with a short time. Each harness starts from its committed seeds and its kept corpus,
# a folder outside the repository (MAHJONG_FUZZ_CORPUS, default ~/.cache/sichuan-mahjong/fuzz,
# one folder per harness); after a run the inputs it found that reach code the kept corpus does
# not are merged into it, so every run starts where the last ones ended. MAHJONG_FUZZ_CORPUS=none
# starts from the seeds alone. A crash is written as build-fuzz/crash-<harness>-*, and the run
# fails. Commit a crash's input to fuzz/corpus/<harness>/ once the fault is mended, so that it
# stays a regression input.
# The mutations start from a fixed seed (MAHJONG_FUZZ_SEED, default 1), so that a run on the same
# corpus explores the same inputs and a red run can be repeated; set another seed (0: from the
# clock) for a longer search of new ground.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-300}"
shift || true
seed="${MAHJONG_FUZZ_SEED:-1}"
kept_root="${MAHJONG_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/sichuan-mahjong/fuzz}"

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
limits=(-max_len=65536 -timeout=10 -rss_limit_mb=2048)
failed=()
printf '%-16s %10s %12s %8s %8s\n' harness execs/s executions kept result
for name in "${harnesses[@]}"; do
    harness="build-fuzz/fuzz/fuzz_$name"
    report="build-fuzz/fuzz-$name.log"
    # New inputs land in the first folder, emptied for each run; the others are only read.
    found="build-fuzz/found/$name"
    rm -rf "$found"
    mkdir -p "$found"
    read_from=("fuzz/corpus/$name")
    if [[ "$kept_root" != none ]]; then
        kept="$kept_root/$name"
        mkdir -p "$kept"
        read_from=("$kept" "${read_from[@]}")
    fi
    if "$harness" "$found" "${read_from[@]}" -max_total_time="$seconds" -seed="$seed" \
        "${limits[@]}" -print_final_stats=1 -artifact_prefix="build-fuzz/crash-$name-" \
        >"$report" 2>&1; then
        result=ok
    else
        result=FAILED
        failed+=("$name")
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$report" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$report" | tail -1)"
    size=-
    if [[ "$kept_root" != none ]]; then
        # Only what reaches code the kept corpus does not: it grows without piling up inputs
        # that test the same paths.
        if [[ $result == ok ]] && ! "$harness" -merge=1 "$kept" "$found" "${limits[@]}" \
            -artifact_prefix="build-fuzz/crash-$name-" >>"$report" 2>&1; then
            result=FAILED
            failed+=("$name")
        fi
        size="$(find "$kept" -type f | wc -l)"
    fi
    printf '%-16s %10s %12s %8s %8s\n' "$name" "${rate:-?}" "${runs:-?}" "$size" "$result"
done

if [[ ${#failed[@]} -gt 0 ]]; then
    for name in "${failed[@]}"; do
        echo "--- $name (build-fuzz/fuzz-$name.log) ---"
        tail -40 "build-fuzz/fuzz-$name.log"
    done
    exit 1
fi
