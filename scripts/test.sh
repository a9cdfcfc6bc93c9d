#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test.
# Usage: scripts/test.sh [--sanitize] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

kind=debug
if [[ "${1:-}" == "--sanitize" ]]; then
    kind=sanitize
    shift
fi
dir=build-debug
[[ "$kind" == sanitize ]] && dir=build-sanitize

scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh "$kind"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$dir" --output-on-failure -j "${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
